#include "player/CameraFollow.h"

#include "platform/math/Mathf.h"
#include "platform/math/SameBits.h"
#include "platform/scene/Node.h"

namespace game {

void CameraFollow::OnEnable() { Snap(); }

void CameraFollow::Snap() {
    if (target == nullptr) return;
    velocity = {};
    GetNode().SetPosition(target->Position() + offset);
    GetNode().LookAt(target->Position() + lookOffset);
}

bool CameraFollow::SameAsAtRest(float dt) const {
    using platform::SameBits;
    return rest.target == target->Id() && rest.targetVersion == target->WorldVersion() &&
           rest.rigVersion == GetNode().WorldVersion() && SameBits(rest.velocity, velocity) &&
           SameBits(rest.offset, offset) && SameBits(rest.lookOffset, lookOffset) &&
           SameBits(rest.smoothTime, smoothTime) && SameBits(rest.dt, dt);
}

void CameraFollow::KeepRest(float dt) {
    rest = {target->Id(), target->WorldVersion(), GetNode().WorldVersion(), velocity, offset, lookOffset, smoothTime,
            dt};
}

void CameraFollow::LateUpdate(float dt) {
    if (target == nullptr) return;
    // A rig whose last step changed nothing, given the very same to start from,
    // would change nothing again: a camera at rest over a hero standing still.
    if (atRest && SameAsAtRest(dt)) return;
    const platform::Vector3 targetAt = target->Position();
    const platform::Vector3 here = GetNode().Position();
    const platform::Vector3 velocityWas = velocity;
    const platform::Vector3 localWas = GetNode().LocalPosition();
    const platform::Quaternion turnWas = GetNode().LocalRotation();
    Step(targetAt + offset, here, dt);
    // Only the speed and the rig's own place and turn are changed by a step.
    using platform::SameBits;
    atRest = SameBits(velocity, velocityWas) && SameBits(GetNode().LocalPosition(), localWas) &&
             SameBits(GetNode().LocalRotation(), turnWas);
    if (atRest) KeepRest(dt);
}

void CameraFollow::Step(platform::Vector3 goal, platform::Vector3 here, float dt) {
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
