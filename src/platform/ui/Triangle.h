#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/Affine2.h"
#include "platform/ui/Graphic.h"

#include <array>

namespace platform::ui {

// A flat-coloured triangle inside a widget's rectangle. Its corners are given
// across the rectangle (0..1 on each axis, y up) and may lie outside it, so a
// wedge from the centre can reach past the screen's corners. It does not catch
// pointers by default.
//
//   auto& wedge = node->AddComponent<ui::Triangle>();
//   wedge.points = {{{0.5f, 0.5f}, {1.2f, 0.5f}, {1.2f, 1.2f}}};
//   wedge.color = Color::Rgb(0x000000);
class Triangle : public Graphic {
public:
    Triangle() { raycastTarget = false; }

    std::array<Vector2, 3> points{{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}}};

    // A corner in the rectangle's own space, for a laid-out rectangle `r`.
    static Vector2 Corner(const ui::Rect& r, Vector2 across) { return {r.x + r.width * across.x, r.y + r.height * across.y}; }
};

}  // namespace platform::ui
