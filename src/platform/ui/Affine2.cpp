/*
 * Builds rotations, inverts maps and measures their stretch along each axis, treating a nearly
 * zero determinant as not invertible.
 */
#include "platform/ui/Affine2.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace platform::ui {

Affine2 Affine2::Rotate(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    if (std::abs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The old translation goes through the inverted linear part: scale 2 with tx 10 gives tx -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Vector2 Affine2::AxisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }

}  // namespace platform::ui
