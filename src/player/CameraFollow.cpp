#include "player/CameraFollow.h"

#include "platform/math/Mathf.h"
#include "platform/scene/Node.h"

namespace game {

void CameraFollow::OnEnable() { Snap(); }

void CameraFollow::Snap() {
    if (target == nullptr) return;
    velocity = {};
    GetNode().SetPosition(target->Position() + offset);
    GetNode().LookAt(target->Position() + lookOffset);
}

void CameraFollow::LateUpdate(float dt) {
    if (target == nullptr) return;
    platform::Vector3 goal = target->Position() + offset;
    platform::Vector3 here = GetNode().Position();
    // A far jump (a new map) is not flown through.
    if (smoothTime <= 0.0f || dt <= 0.0f || platform::Vector3::Distance(here, goal) > 20.0f) {
        Snap();
        return;
    }
    platform::Vector3 next{platform::Mathf::SmoothDamp(here.x, goal.x, velocity.x, smoothTime, dt),
                           platform::Mathf::SmoothDamp(here.y, goal.y, velocity.y, smoothTime, dt),
                           platform::Mathf::SmoothDamp(here.z, goal.z, velocity.z, smoothTime, dt)};
    GetNode().SetPosition(next);
    GetNode().LookAt(next - offset + lookOffset);
}

}  // namespace game
