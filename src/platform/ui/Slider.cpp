/*
 * Keeps a value within a range and mirrors it into the anchors of the fill and handle rectangles.
 * A press or drag goes through SetFromPointer, which turns the position into a share of the width
 * and ends in SetValue, so pointer and code changes are clamped and reported alike.
 */
#include "platform/ui/Slider.h"

#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroupState.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

float Slider::Clamp(float v) const {
    // The bounds may be given in reverse; std::clamp needs lo to be no greater than hi.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through std::clamp unchanged; infinities of either sign also become the lower
    // bound.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float newValue) {
    float v = Clamp(newValue);
    if (v == value) return;
    value = v;
    UpdateVisuals();
    if (onValueChanged) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp(newValue);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    if (fillRect) {
        fillRect->anchorMin.x = 0.0f;
        fillRect->anchorMax.x = t;
    }
    if (handleRect) {
        handleRect->anchorMin.x = t;
        handleRect->anchorMax.x = t;
    }
}

bool Slider::Interactable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroupState::Of(GetNode()).interactable;
}

void Slider::SetFromPointer(const PointerData& data) {
    auto* rect = GetNode().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    const Rect& r = rect->LaidOutRect();
    if (r.width <= 0) return;
    // local.x counts from the pivot: with width 200 and pivot 0.5, r.x is -100, so 50 gives 150 /
    // 200 = 0.75.
    SetNormalizedValue(std::clamp((data.local.x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerData& data) { SetFromPointer(data); }
void Slider::OnPointerDrag(const PointerData& data) { SetFromPointer(data); }

}  // namespace platform::ui
