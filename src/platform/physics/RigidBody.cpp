/*
 * Ties a body's life to the scene's physics: enabling registers it, disabling or destroying takes
 * it out, and the collider lookup is kept per structure version.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {

RigidBody::~RigidBody() {
    if (physics != nullptr) physics->Forget(this);
}

const Collider* RigidBody::FirstCollider() const {
    const uint64_t now = GetScene().StructureVersion();
    if (firstColliderVersion != now) {
        firstCollider = GetNode().GetComponent<Collider>();
        firstColliderVersion = now;
    }
    return firstCollider;
}

void RigidBody::OnEnable() {
    if (Physics* p = GetScene().GetFacility<Physics>()) p->Register(this);
}

void RigidBody::OnDisable() {
    if (physics != nullptr) physics->Unregister(this);
}

void RigidBody::OnDestroy() {
    if (physics != nullptr) physics->Unregister(this);
    // Asked of the scene, since `physics` is null for an unregistered body whose node may still be
    // owed exits.
    if (Physics* p = GetScene().GetFacility<Physics>()) p->DeliverExitsOf(&GetNode());
}

}  // namespace platform
