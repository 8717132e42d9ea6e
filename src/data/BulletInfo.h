#pragma once

#include "platform/render/ModelPart.h"

namespace game {

// The projectile of a ranged stage.
struct BulletInfo {
    platform::ModelParts look;   // model space, centred on the bullet
    float speed = 5.0f;          // world units per second
    float distanceStop = 0.35f;  // impact distance, world units
};

}  // namespace game
