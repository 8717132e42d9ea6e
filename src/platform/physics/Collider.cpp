/*
 * Places a collider in the world and ties it to the scene's physics. World() comes here when its
 * cached shape is stale; the enable, disable and destroy hooks register the collider and settle
 * trigger exits still owed.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace platform {

Collider& Collider::AddSphere(Node& node, float sphereRadius, bool trigger, Vector3 offset) {
    Collider& c = node.AddComponent<Collider>();
    c.shape = Shape::Sphere;
    c.radius = sphereRadius;
    c.isTrigger = trigger;
    c.center = offset;
    return c;
}

Collider& Collider::AddBox(Node& node, Vector3 boxSize, bool trigger, Vector3 offset) {
    Collider& c = node.AddComponent<Collider>();
    c.shape = Shape::Box;
    c.size = boxSize;
    c.isTrigger = trigger;
    c.center = offset;
    return c;
}

const WorldShape& Collider::Refresh() const {
    const Node& node = GetNode();
    world.kind = shape == Shape::Sphere ? WorldShape::Kind::Sphere : WorldShape::Kind::Box;
    world.center = node.TransformPoint(center);
    const Vector3 s = node.LossyScale();
    // Scales may be negative, so magnitudes count: radius 0.5 under scale (1, -3, 2) becomes 1.5.
    world.radius = radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    world.half = {std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f, std::abs(size.z * s.z) * 0.5f};
    world.rotation = node.Rotation();
    world.inverse = world.rotation.Inverse();
    world.bound = world.kind == WorldShape::Kind::Sphere ? world.radius : world.half.Magnitude();
    // Keeps only the LocalShape part, which World() compares, along with the node's version, to
    // tell whether this result still holds.
    worldFields = *this;
    worldVersion = node.WorldVersion();
    ++refreshes;
    return world;
}

Vector3 Collider::WorldCenter() const { return World().center; }

float Collider::WorldRadius() const { return World().radius; }
Vector3 Collider::WorldHalfExtents() const { return World().half; }
Quaternion Collider::WorldRotation() const { return World().rotation; }

Collider::~Collider() {
    // Drops overlaps without sending exits, where Unregister queues them.
    if (physics != nullptr) physics->Forget(this);
}

void Collider::OnEnable() {
    if (Physics* p = GetScene().GetFacility<Physics>()) p->Register(this);
}

void Collider::OnDisable() {
    if (physics != nullptr) physics->Unregister(this);
}

void Collider::OnDestroy() {
    if (physics != nullptr) physics->Unregister(this);
    // Unregister leaves `physics` null, so the scene is asked again; exits already queued go out
    // now, not at the next step.
    if (Physics* p = GetScene().GetFacility<Physics>()) p->DeliverExitsOf(&GetNode());
}

}  // namespace platform
