#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

enum class FillMethod {
    None,        // the whole rectangle
    Horizontal,  // origin 0 = from the left, 1 = from the right
    Vertical,    // origin 0 = from the bottom, 1 = from the top
    Radial360,   // origin 0 = bottom, 1 = right, 2 = top, 3 = left; sweeps clockwise or not
};

// A filled rectangle: a colour, rounded corners (a radius of half the short side
// makes a pill or a circle), an optional outline, and a fill amount that shows only
// part of it — a health bar is a Horizontal fill, a cooldown clock a Radial360.
//
//   auto& bar = node->AddComponent<ui::Image>();
//   bar.color = Color::Rgb(0x5ad14a);
//   bar.cornerRadius = 12;
//   bar.fillMethod = ui::FillMethod::Horizontal;
//   bar.fillAmount = 0.75f;
class Image : public Graphic {
public:
    float cornerRadius = 0.0f;  // canvas units
    float outlineWidth = 0.0f;  // canvas units, drawn inside the edge
    Color outlineColor{0, 0, 0, 1};

    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);  // clamped to 0..1

    // Whether the fill shows the point at `uv` (0..1 across the rectangle, y up).
    // The renderer draws exactly this region.
    bool FillCovers(Vector2 uv) const;

private:
    float fillAmount = 1.0f;
};

}  // namespace platform::ui
