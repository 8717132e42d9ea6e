#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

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
    platform::Vector3 offset{0.0f, 17.0f, -13.0f};  // from the target, world units
    platform::Vector3 lookOffset{0.0f, 1.0f, 0.0f}; // the point looked at, above his feet
    float smoothTime = 0.12f;  // seconds to catch up; 0 snaps

    // Jumps to the framing at once (a new map, a teleport).
    void Snap();
    void OnEnable() override;
    void LateUpdate(float dt) override;

private:
    platform::Vector3 velocity;
};

}  // namespace game
