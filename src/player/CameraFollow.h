#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

#include <cstdint>

namespace platform {
class Node;
}

namespace game {

// Keeps a camera rig behind and above the hero, looking down at him, in portrait
// framing. It moves after everything else of the frame (LateUpdate), so it frames
// where the hero ended up.
class CameraFollow : public platform::Behaviour {
public:
    platform::Node* target = nullptr;
    platform::Vector3 offset{0.0f, 22.0f, -15.0f};  // from the target, world units
    platform::Vector3 lookOffset{0.0f, 1.0f, 0.0f}; // the point looked at, above his feet
    float smoothTime = 0.12f;  // seconds to catch up; 0 snaps

    // Jumps to the framing at once (a new map, a teleport).
    void Snap();
    void OnEnable() override;
    void LateUpdate(float dt) override;

private:
    // One axis's spring step and what it was worked out from (see Damp).
    struct Spring {
        float at, to, speedIn, smoothTime, dt;
        float result, speedOut;
        bool known = false;
    };
    // Mathf::SmoothDamp, given back as kept when asked with the very same values.
    float Damp(Spring& spring, float at, float to, float& speed, float dt);
    // Moves the rig to `position` and turns it to `lookAt` (world).
    void Place(platform::Vector3 position, platform::Vector3 lookAt);

    platform::Vector3 velocity;
    Spring springs[3];  // x, y, z
    // What the rig was last given, and the local values that gave it, so a rig at
    // rest is not set to the same again (see Place).
    bool placed = false;
    uint64_t placedParent = 0;  // node id
    uint64_t placedParentVersion = 0;
    platform::Vector3 placedAt, placedLocal;
    bool lookedAtKnown = false;
    platform::Vector3 lookedAt, lookedFrom;
    platform::Quaternion lookedTurn;
};

}  // namespace game
