#include "platform/sdl/MeshDetail.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

MeshDetail::MeshDetail(const View& view)
    : eye(view.eye),
      forward((view.rotation * Vector3{0, 0, 1}).Normalized()),
      pixelsPerUnit(view.screenSize.y * 0.5f / std::tan(view.fieldOfView * 0.5f * Mathf::Deg2Rad)) {}

int MeshDetail::Level(PrimitiveShape shape, const Mat4& world, Vector3 size) const {
    if (shape == PrimitiveShape::Box || shape == PrimitiveShape::Plane) return 0;
    // Half the part's longest side in the world, over its depth in front of the eye.
    const float* m = world.m;
    auto stretch = [m](int column, float length) {
        const float* c = m + column * 4;
        return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) * std::abs(length);
    };
    const float reach = 0.5f * std::max({stretch(0, size.x), stretch(1, size.y), stretch(2, size.z)});
    const float depth = Vector3::Dot(Vector3{m[12], m[13], m[14]} - eye, forward);
    if (depth <= reach) return 0;  // around or behind the eye: as fine as it comes
    const float pixels = reach * pixelsPerUnit / depth;
    return pixels >= FinestFrom ? 0 : pixels >= MiddleFrom ? 1 : 2;
}

}  // namespace platform::sdl
