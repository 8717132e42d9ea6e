#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroupChain.h"
#include "platform/ui/PointerHandler.h"

#include <cstdint>
#include <functional>

namespace platform::ui {

class Graphic;

// A tappable widget. Put it on a node with a RectTransform and an Image (the
// target graphic, tinted while pressed or disabled). onClick runs when a press
// that started on the button is released over it, and only while the button and
// every CanvasGroup above it are interactable.
//
//   auto& button = node->AddComponent<ui::Button>();
//   button.onClick = [this] { OpenInventory(); };
//   button.interactable = money >= price;
class Button final : public Behaviour, public PointerHandler {
public:
    // What the frame's tint reads sits first, together.
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // the Graphic on the same node when not set

private:
    bool pressed = false;
    bool over = false;
    mutable Graphic* ownGraphic = nullptr;
    mutable uint64_t ownGraphicVersion = 0;
    // Looked up along the tree once, not on every frame's tint.
    mutable CanvasGroupChain groups;

public:
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint{0.7f, 0.7f, 0.7f, 0.6f};
    std::function<void()> onClick;

    UpdateGroup Group() const override { return UpdateGroup::UI; }

    bool IsPressed() const { return pressed; }
    // A tap from a script or test: runs onClick when the button could be tapped.
    // False when it is inactive or not interactable.
    bool Click();

    bool Interactable() const override;
    void OnPointerDown(const PointerData& data) override;
    void OnPointerDrag(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;
    void OnPointerCancel() override;
    void LateUpdate(float dt) override;
    void OnDisable() override;

private:
    Graphic* Target(uint64_t structure) const {
        if (targetGraphic != nullptr) return targetGraphic;
        if (ownGraphicVersion != structure) FindOwnGraphic();
        return ownGraphic;
    }
    void FindOwnGraphic() const;
};

}  // namespace platform::ui
