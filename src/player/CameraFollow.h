#pragma once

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
    // Everything a step reads. A node's WorldVersion moves on whenever its world
    // place and turn are worked out again, so the rig's stands for its own place,
    // turn and what it hangs from, and the target's for where he stands.
    struct Inputs {
        uint64_t target, targetVersion, rigVersion;  // node id and WorldVersions
        platform::Vector3 velocity, offset, lookOffset;
        float smoothTime, dt;
    };
    bool SameAsAtRest(float dt) const;  // to the bit
    void KeepRest(float dt);
    void Step(platform::Vector3 goal, platform::Vector3 here, float dt);

    platform::Vector3 velocity;
    // Whether the last step left everything as it was, and what that was.
    bool atRest = false;
    Inputs rest{};
};

}  // namespace game
