#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/Color.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Cone, Torus, Plane };

std::optional<PrimitiveShape> PrimitiveShapeFromName(std::string_view name);  // "box", "sphere", ...
std::string_view PrimitiveShapeName(PrimitiveShape shape);

// One primitive of a model, placed in the model's local space. A unit primitive
// spans -0.5..0.5 on each axis before `size` scales it (a sphere of size 1 has
// diameter 1; a cylinder, cone or capsule stands along y).
struct ModelPart {
    PrimitiveShape shape = PrimitiveShape::Box;
    Vector3 position;             // world units, local to the model
    Vector3 rotation;             // Euler degrees
    Vector3 size{1, 1, 1};        // world units
    Color color;
};

// A part as a hand-written look lists it: its shape, where it sits, how big it is,
// its colour as 0xRRGGBB and its turn in Euler degrees.
ModelPart Part(PrimitiveShape shape, Vector3 position, Vector3 size, uint32_t rgb, Vector3 rotation = {});

using ModelParts = std::vector<ModelPart>;

}  // namespace platform
