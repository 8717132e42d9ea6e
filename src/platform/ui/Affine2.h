#pragma once

#include "platform/math/Vector2.h"

namespace platform::ui {

// A 2D affine map (scale, rotation, shear, translation) from a widget's own space to
// screen pixels. Every widget's layout ends in one of these, so drawing and
// hit-testing agree exactly, rotated or scaled widgets included.
//   x' = a*x + c*y + tx
//   y' = b*x + d*y + ty
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 Rotate(float degrees);

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // The inverse; the identity-like zero map for a degenerate (zero-scale) widget.
    Affine2 Inverse() const;
    // Screen pixels per local unit along the local x and y axes.
    Vector2 AxisScale() const;
};

// An axis-aligned rectangle; in a widget's own space it sits around the pivot.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    // The normalised position of `p` inside the rectangle (0..1 on each axis inside).
    Vector2 Normalized(Vector2 p) const {
        return {width != 0 ? (p.x - x) / width : 0.0f, height != 0 ? (p.y - y) / height : 0.0f};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace platform::ui
