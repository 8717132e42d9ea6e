#pragma once

#include "platform/math/Vector3.h"

#include <cstring>

namespace platform {

// What a collider is in its node's own frame: the fields a game sets on it. They
// sit side by side with nothing between them, so a kept copy is compared to the
// bit in one pass over the bytes.
struct LocalShape {
    enum class Shape { Sphere, Box };

    Shape shape = Shape::Sphere;
    Vector3 center;          // local offset, world units
    float radius = 0.5f;     // sphere, world units before the node's scale
    Vector3 size{1, 1, 1};   // box, full extents before the node's scale

    // Equal to the bit, as SameBits: a changed sign of zero counts as a change.
    bool SameBitsAs(const LocalShape& other) const { return std::memcmp(this, &other, sizeof(LocalShape)) == 0; }
};

static_assert(sizeof(LocalShape) == sizeof(LocalShape::Shape) + 7 * sizeof(float),
              "the bytes compared are the fields and nothing else");

}  // namespace platform
