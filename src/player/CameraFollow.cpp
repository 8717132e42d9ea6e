#include "player/CameraFollow.h"

#include "platform/math/Mathf.h"
#include "platform/math/SameBits.h"
#include "platform/scene/Node.h"

namespace game {

void CameraFollow::OnEnable() { Snap(); }

void CameraFollow::Snap() {
    if (target == nullptr) return;
    velocity = {};
    Place(target->Position() + offset, target->Position() + lookOffset);
}

void CameraFollow::Place(platform::Vector3 position, platform::Vector3 lookAt) {
    using platform::SameBits;
    platform::Node& node = GetNode();
    const platform::Node* parent = node.Parent();
    const uint64_t parentId = parent != nullptr ? parent->Id() : 0;
    const uint64_t parentVersion = parent != nullptr ? parent->WorldVersion() : 0;
    // A camera at rest is given the place and the turn it already has: both are
    // kept and set again only when setting them would change them.
    const bool parentStill = placed && parentId == placedParent && parentVersion == placedParentVersion;
    if (!parentStill || !SameBits(position, placedAt) || !SameBits(node.LocalPosition(), placedLocal)) {
        node.SetPosition(position);
        placedAt = position;
        placedLocal = node.LocalPosition();
        lookedAtKnown = false;
    }
    const platform::Vector3 from = node.Position();
    if (!parentStill || !lookedAtKnown || !SameBits(lookAt, lookedAt) || !SameBits(from, lookedFrom) ||
        !SameBits(node.LocalRotation(), lookedTurn)) {
        node.LookAt(lookAt);
        lookedAt = lookAt;
        lookedFrom = from;
        lookedTurn = node.LocalRotation();
        lookedAtKnown = true;
    }
    placed = true;
    placedParent = parentId;
    placedParentVersion = parentVersion;
}

float CameraFollow::Damp(Spring& spring, float at, float to, float& speed, float dt) {
    using platform::SameBits;
    // A rig at rest steps from the same place to the same goal at the same speed
    // every frame, and so to the same result.
    if (!spring.known || !SameBits(spring.at, at) || !SameBits(spring.to, to) || !SameBits(spring.speedIn, speed) ||
        !SameBits(spring.smoothTime, smoothTime) || !SameBits(spring.dt, dt)) {
        spring = {at, to, speed, smoothTime, dt, 0.0f, 0.0f, true};
        spring.result = platform::Mathf::SmoothDamp(at, to, speed, smoothTime, dt);
        spring.speedOut = speed;
    }
    speed = spring.speedOut;
    return spring.result;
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
    platform::Vector3 next{Damp(springs[0], here.x, goal.x, velocity.x, dt),
                           Damp(springs[1], here.y, goal.y, velocity.y, dt),
                           Damp(springs[2], here.z, goal.z, velocity.z, dt)};
    Place(next, next - offset + lookOffset);
}

}  // namespace game
