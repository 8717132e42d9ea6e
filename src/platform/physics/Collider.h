#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace platform {

// A sphere or an axis-aligned box (in its node's rotation-free frame, scaled by
// the node's scale). A trigger reports bodies entering and leaving it; a solid
// collider can be hit by ray tests (the ground, walls).
class Collider : public Behaviour {
public:
    enum class Shape { Sphere, Box };

    Shape shape = Shape::Sphere;
    Vector3 center;          // local offset, world units
    float radius = 0.5f;     // sphere
    Vector3 size{1, 1, 1};   // box, full extents
    bool isTrigger = false;

    static Collider& AddSphere(Node& node, float radius, bool trigger, Vector3 center = {});
    static Collider& AddBox(Node& node, Vector3 size, bool trigger, Vector3 center = {});

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace platform
