#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/Color.h"

#include <cstddef>

namespace platform {

// One live particle. Position and velocity are in the system's simulation space
// (world, or the system node's local space).
// Each rate sits right after what it changes, so a step moves a particle as two
// lanes of four floats: place and turn, then speed and turn rate.
struct Particle {
    Vector3 position;
    float rotation = 0.0f;         // degrees about the view axis (or y for cubes)
    Vector3 velocity;              // world units per second
    float angularVelocity = 0.0f;  // degrees per second
    float remainingLifetime = 0.0f;  // seconds
    float startLifetime = 0.0f;      // seconds
    float startSize = 0.1f;          // world units

    // 0 at birth .. 1 at death.
    float Age01() const { return startLifetime > 0 ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
};

static_assert(offsetof(Particle, rotation) == offsetof(Particle, position) + 3 * sizeof(float));
static_assert(offsetof(Particle, velocity) == offsetof(Particle, position) + 4 * sizeof(float));
static_assert(offsetof(Particle, angularVelocity) == offsetof(Particle, velocity) + 3 * sizeof(float));

}  // namespace platform
