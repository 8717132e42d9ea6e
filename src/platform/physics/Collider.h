#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LocalShape.h"
#include "platform/physics/WorldShape.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/NameTable.h"
#include "platform/scene/Node.h"

#include <cstdint>

namespace platform {

class Physics;

// A sphere or a box placed by its node: the box follows the node's rotation, and
// both shapes are scaled by the node's scale (a sphere by its largest axis). A
// trigger reports bodies entering and leaving it; a solid collider can be hit by
// ray tests (the ground, walls). Its shape, center, radius and size are LocalShape's.
class Collider : public Behaviour, public LocalShape {
public:
    bool isTrigger = false;

    static Collider& AddSphere(Node& node, float radius, bool trigger, Vector3 center = {});
    static Collider& AddBox(Node& node, Vector3 size, bool trigger, Vector3 center = {});

    // The shape in world space, as the physics tests it. Kept for the node's world
    // values and the fields above it was worked out for: physics tests every
    // collider every step, and most never move.
    const WorldShape& World() const {
        // The fields' bytes in place: a copy built on the stack first stalled on
        // reading back what was just written.
        if (GetNode().WorldVersion() == worldVersion && SameBitsAs(worldFields)) return world;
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
    const WorldShape& Refresh() const;

    // What the physics' sweep reads of every collider every step sits together,
    // beside the fields above, so that a step in which nothing moved touches a line
    // or two of each collider and nothing of its node. What the last sweep saw: the
    // part the collider plays (Physics::Role), its node's layer, its shape's count,
    // and the step it last changed in.
    uint8_t sweptRole = 0;
    NameId sweptLayer = NameTable::DefaultLayer;
    mutable LocalShape worldFields;
    // Counts the times the world shape was worked out: whoever saw the same count
    // saw the same shape.
    mutable uint64_t refreshes = 0;
    uint64_t sweptRefreshes = 0;
    uint64_t changedInStep = 0;
    mutable uint64_t worldVersion = 0;
    Physics* physics = nullptr;
    mutable WorldShape world;
};

}  // namespace platform
