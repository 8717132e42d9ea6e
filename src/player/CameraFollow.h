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
    // Everything a step reads, the rig's own place and turn included.
    struct Inputs {
        platform::Vector3 targetAt, here, velocity, offset, lookOffset;  // world
        platform::Vector3 local;
        platform::Quaternion turn;  // local
        float smoothTime, dt;
        uint64_t parent, parentVersion;  // node id and its WorldVersion, 0 without one
        bool Same(const Inputs& other) const;  // to the bit
    };
    Inputs Read(platform::Vector3 targetAt, platform::Vector3 here, float dt) const;
    void Step(platform::Vector3 goal, platform::Vector3 here, float dt);

    platform::Vector3 velocity;
    // Whether the last step left everything as it was, and what that was.
    bool atRest = false;
    Inputs rest{};
};

}  // namespace game
