#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandler.h"

#include <functional>

namespace platform::ui {

class RectTransform;

// A horizontal value bar between minValue and maxValue (a loading bar, a volume
// setting). The fill rectangle's right anchor and the handle's anchors follow the
// value; dragging along the slider's own rectangle sets it when interactable.
//
//   auto& slider = node->AddComponent<ui::Slider>();
//   slider.fillRect = fillNode->GetComponent<ui::RectTransform>();  // stretched child
//   slider.SetValue(0.4f);
class Slider : public Behaviour, public PointerHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    std::function<void(float)> onValueChanged;

    UpdateGroup Group() const override { return UpdateGroup::UI; }

    float Value() const { return value; }
    // Clamped to the range (and rounded with wholeNumbers); tells onValueChanged
    // when the value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    bool Interactable() const override;
    void OnPointerDown(const PointerData& data) override;
    void OnPointerDrag(const PointerData& data) override;
    void Awake() override { UpdateVisuals(); }

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerData& data);
    float value = 0.0f;
};

}  // namespace platform::ui
