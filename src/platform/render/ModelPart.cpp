/*
 * Maps primitive shapes to and from their text names through one shared table, and builds parts
 * from a short argument list.
 */
#include "platform/render/ModelPart.h"

#include <array>
#include <utility>

namespace platform {

namespace {
// A new shape needs a row here and a larger count; without a row its name comes out as "box".
constexpr std::array<std::pair<std::string_view, PrimitiveShape>, 7> ShapeNames{{
    {"box", PrimitiveShape::Box},
    {"sphere", PrimitiveShape::Sphere},
    {"capsule", PrimitiveShape::Capsule},
    {"cylinder", PrimitiveShape::Cylinder},
    {"cone", PrimitiveShape::Cone},
    {"torus", PrimitiveShape::Torus},
    {"plane", PrimitiveShape::Plane},
}};
}  // namespace

std::optional<PrimitiveShape> PrimitiveShapeFromName(std::string_view name) {
    for (const auto& [text, shape] : ShapeNames) {
        if (text == name) return shape;
    }
    return std::nullopt;
}

std::string_view PrimitiveShapeName(PrimitiveShape shape) {
    for (const auto& [text, value] : ShapeNames) {
        if (value == shape) return text;
    }
    return "box";
}

ModelPart Part(PrimitiveShape shape, Vector3 position, Vector3 size, uint32_t rgb, Vector3 rotation) {
    // Rotation goes before size here, unlike in the parameters; both are Vector3, so a swap would
    // still compile.
    return ModelPart{shape, position, rotation, size, Color::Rgb(rgb)};
}

}  // namespace platform
