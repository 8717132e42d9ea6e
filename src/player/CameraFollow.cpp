#include "player/CameraFollow.h"

#include "platform/math/Mathf.h"
#include "platform/math/SameBits.h"
#include "platform/scene/Node.h"

#include <cstring>

namespace game {

void CameraFollow::OnEnable() { Snap(); }

void CameraFollow::Snap() {
    if (target == nullptr) return;
    velocity = {};
    GetNode().SetPosition(target->Position() + offset);
    GetNode().LookAt(target->Position() + lookOffset);
}

CameraFollow::Inputs CameraFollow::Read(platform::Vector3 targetAt, platform::Vector3 here, float dt) const {
    const platform::Node& node = GetNode();
    const platform::Node* parent = node.Parent();
    return {targetAt,
            here,
            velocity,
            offset,
            lookOffset,
            node.LocalPosition(),
            node.LocalRotation(),
            smoothTime,
            dt,
            parent != nullptr ? parent->Id() : 0,
            parent != nullptr ? parent->WorldVersion() : 0};
}

bool CameraFollow::Inputs::Same(const Inputs& other) const {
    // Every byte is a field (no padding), so comparing the bytes compares every
    // value to the bit.
    static_assert(sizeof(Inputs) == 6 * sizeof(platform::Vector3) + sizeof(platform::Quaternion) + 2 * sizeof(float) +
                                        2 * sizeof(uint64_t));
    return std::memcmp(this, &other, sizeof(Inputs)) == 0;
}

void CameraFollow::LateUpdate(float dt) {
    if (target == nullptr) return;
    const platform::Vector3 targetAt = target->Position();
    const platform::Vector3 here = GetNode().Position();
    // A rig whose last step changed nothing, given the very same to start from,
    // would change nothing again: a camera at rest over a hero standing still.
    if (atRest && Read(targetAt, here, dt).Same(rest)) return;
    const platform::Vector3 velocityWas = velocity;
    const platform::Vector3 localWas = GetNode().LocalPosition();
    const platform::Quaternion turnWas = GetNode().LocalRotation();
    Step(targetAt + offset, here, dt);
    // Only the speed and the rig's own place and turn are changed by a step.
    using platform::SameBits;
    atRest = SameBits(velocity, velocityWas) && SameBits(GetNode().LocalPosition(), localWas) &&
             SameBits(GetNode().LocalRotation(), turnWas);
    if (atRest) rest = Read(targetAt, here, dt);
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
