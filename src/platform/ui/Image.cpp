#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

void Image::SetFillAmount(float value) { fillAmount = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

bool Image::FillCovers(Vector2 uv) const {
    switch (fillMethod) {
    case FillMethod::None:
        return true;
    case FillMethod::Horizontal:
        return fillOrigin == 1 ? uv.x >= 1.0f - fillAmount : uv.x <= fillAmount;
    case FillMethod::Vertical:
        return fillOrigin == 1 ? uv.y >= 1.0f - fillAmount : uv.y <= fillAmount;
    case FillMethod::Radial360: {
        if (fillAmount >= 1.0f) return true;
        if (fillAmount <= 0.0f) return false;
        // The angle from the origin direction, measured in the sweep's sense, as a
        // share of the full turn.
        float dx = uv.x - 0.5f, dy = uv.y - 0.5f;
        float start = 0.0f;  // radians of the origin direction, counter-clockwise from +x
        switch (fillOrigin & 3) {
        case 0: start = -Mathf::Pi * 0.5f; break;  // bottom
        case 1: start = 0.0f; break;               // right
        case 2: start = Mathf::Pi * 0.5f; break;   // top
        case 3: start = Mathf::Pi; break;          // left
        }
        float angle = std::atan2(dy, dx) - start;
        if (fillClockwise) angle = -angle;
        float turn = angle / (2.0f * Mathf::Pi);
        turn -= std::floor(turn);
        return turn <= fillAmount;
    }
    }
    return true;
}

}  // namespace platform::ui
