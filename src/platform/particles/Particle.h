#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/Color.h"

namespace platform {

// One live particle. Position and velocity are in the system's simulation space
// (world, or the system node's local space).
struct Particle {
    Vector3 position;
    Vector3 velocity;       // world units per second
    float remainingLifetime = 0.0f;  // seconds
    float startLifetime = 0.0f;      // seconds
    float startSize = 0.1f;          // world units
    float rotation = 0.0f;           // degrees about the view axis (or y for cubes)
    float angularVelocity = 0.0f;    // degrees per second

    // 0 at birth .. 1 at death.
    float Age01() const { return startLifetime > 0 ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
};

}  // namespace platform
