#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

#include <cstdint>

namespace platform {

class Collider;
class Physics;

// A moving body (the player's avatar). Physics moves its node by its velocity each step,
// with gravity when on, lets it rest on solid colliders of the ground layer, and
// reports it to the trigger volumes it overlaps (using the node's Collider as its
// shape; a point when it has none).
class RigidBody : public Behaviour {
public:
    Vector3 velocity;       // world units per second
    bool useGravity = true;
    bool isKinematic = false;  // moved only by code, never by velocity or gravity
    float groundOffset = 0.0f; // how high above the ground the node rests, world units

    // The body stood on ground at the end of the last physics step.
    bool IsGrounded() const { return grounded; }
    bool IsRegistered() const { return physics != nullptr; }
    // The first Collider on the body's node, registered or not; null without one.
    // Found again only when the scene's structure has changed since.
    const Collider* FirstCollider() const;

    ~RigidBody() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics;
    Physics* physics = nullptr;
    bool grounded = false;
    mutable const Collider* firstCollider = nullptr;
    mutable uint64_t firstColliderVersion = 0;  // the scene's structure it was found in
};

}  // namespace platform
