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

Vector3 Collider::WorldCenter() const {
    const Node& node = GetNode();
    const uint64_t version = node.WorldVersion();
    if (version != worldCenterVersion || !(center == worldCenterOffset)) {
        worldCenter = node.TransformPoint(center);
        worldCenterOffset = center;
        worldCenterVersion = version;
    }
    return worldCenter;
}

float Collider::WorldRadius() const {
    Vector3 s = GetNode().LossyScale();
    return radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

Vector3 Collider::WorldHalfExtents() const {
    Vector3 s = GetNode().LossyScale();
    return {std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f, std::abs(size.z * s.z) * 0.5f};
}

Quaternion Collider::WorldRotation() const { return GetNode().Rotation(); }

Collider::~Collider() {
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
    if (Physics* p = GetScene().GetFacility<Physics>()) p->DeliverExitsOf(&GetNode());
}

}  // namespace platform
