#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/SameBits.h"
#include "platform/math/Vector3.h"
#include "platform/physics/WorldShape.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Node.h"

#include <cstdint>

namespace platform {

class Physics;

// A sphere or a box placed by its node: the box follows the node's rotation, and
// both shapes are scaled by the node's scale (a sphere by its largest axis). A
// trigger reports bodies entering and leaving it; a solid collider can be hit by
// ray tests (the ground, walls).
class Collider : public Behaviour {
public:
    enum class Shape { Sphere, Box };

    Shape shape = Shape::Sphere;
    Vector3 center;          // local offset, world units
    float radius = 0.5f;     // sphere, world units before the node's scale
    Vector3 size{1, 1, 1};   // box, full extents before the node's scale
    bool isTrigger = false;

    static Collider& AddSphere(Node& node, float radius, bool trigger, Vector3 center = {});
    static Collider& AddBox(Node& node, Vector3 size, bool trigger, Vector3 center = {});

    // The shape in world space, as the physics tests it. Kept for the node's world
    // values and the fields above it was worked out for: physics tests every
    // collider every step, and most never move.
    const WorldShape& World() const {
        // Field by field to the bit, straight from the members: a copy built on the
        // stack and compared as bytes stalled on reading back what was just written.
        if (GetNode().WorldVersion() == worldVersion && shape == worldFields.shape &&
            SameBits(center, worldFields.center) && SameBits(radius, worldFields.radius) &&
            SameBits(size, worldFields.size)) {
            return world;
        }
        return Refresh();
    }
    Vector3 WorldCenter() const;
    float WorldRadius() const;        // sphere
    Vector3 WorldHalfExtents() const; // box, along its own axes
    Quaternion WorldRotation() const; // box

    // Registered with the scene's physics (active, enabled, and a physics exists).
    bool IsRegistered() const { return physics != nullptr; }

    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics;
    Physics* physics = nullptr;

    // Compared bit for bit: a changed sign of zero counts as a change.
    struct Fields {
        Shape shape;
        Vector3 center;
        float radius;
        Vector3 size;
    };
    const WorldShape& Refresh() const;
    mutable WorldShape world;
    mutable Fields worldFields{};
    mutable uint64_t worldVersion = 0;
    // Counts the times the world shape was worked out: whoever saw the same count
    // saw the same shape.
    mutable uint64_t refreshes = 0;

    // What the physics' sweep at the start of a step saw of this collider: the part
    // it plays (Physics::Role), its shape's count, and the step it last changed in.
    uint8_t sweptRole = 0;
    uint64_t sweptRefreshes = 0;
    uint64_t changedInStep = 0;
};

}  // namespace platform
