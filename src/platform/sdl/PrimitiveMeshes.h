#pragma once

#include "platform/render/ModelPart.h"

#include <array>
#include <vector>

namespace platform::sdl {

// The unit primitives as flat triangle lists (x, y, z, w per vertex). Each spans
// -0.5..0.5 on every axis; cylinders, cones and capsules stand along y, a plane
// lies in x/z facing up, a torus is a ring in x/y around the z axis. For the
// capsule w is +1 on the upper cap and -1 on the lower one, so the shader can
// stretch the middle without squashing the round ends; elsewhere w is 0. Every
// triangle of a closed shape (all but the plane) turns cross(b - a, c - a) out of
// the shape, so the faces turned away from the viewer can be skipped.
//
// Each round shape comes in Levels meshes, from the finest (0) to the coarsest: a
// part a few pixels across cannot show the facets a close-up needs. The box and
// the plane are the same at every level.
struct PrimitiveMeshes {
    static constexpr int ShapeCount = 7;
    static constexpr int Levels = 3;
    std::array<std::array<std::vector<float>, Levels>, ShapeCount> vertices;

    PrimitiveMeshes();
    const std::vector<float>& Of(PrimitiveShape shape, int level = 0) const {
        return vertices[static_cast<size_t>(shape)][static_cast<size_t>(level)];
    }
};

}  // namespace platform::sdl
