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

    // The collider the body's shape comes from, as found for the scene's structure
    // and the physics' membership (Physics::ShapeSourceOf).
    mutable const Collider* source = nullptr;
    mutable uint64_t sourceStructure = 0;
    mutable uint64_t sourceMembership = 0;

    // The shape the body is tested with: the collider it comes from (null: the
    // node's point) and that collider's refresh count (the point: the node's
    // world version). The same pair means the same shape.
    struct ShapeStamp {
        const Collider* source = nullptr;
        uint64_t count = 0;
        bool operator==(const ShapeStamp&) const = default;
    };

    // The last full move: what it was worked out from and what it gave. A body
    // standing still meets the very same inputs step after step, and is given the
    // very same answer without the ray and the walls being asked again.
    struct Move {
        uint64_t solidEpoch = 0;  // the physics' solid colliders as they were; 0: never reused
        Vector3 position;         // the node's, before
        Vector3 velocity;         // after gravity
        float dt = 0.0f;
        float groundOffset = 0.0f;
        float stepHeight = 0.0f;
        ShapeStamp shape;
        Vector3 next;             // where the node was put, when `moves`
        Vector3 velocityAfter;
        bool moves = false;
        bool grounded = false;
        uint64_t step = 0;        // the physics' step this body was last moved (or kept) in
    };
    Move lastMove;

    // The shape the last overlap pass tested the body with.
    ShapeStamp passShape;
};

}  // namespace platform
