#include "platform/ui/Button.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

void Button::FindOwnGraphic() const {
    ownGraphic = GetNode().GetComponent<Graphic>();
    ownGraphicVersion = GetNode().GetScene().StructureVersion();
}

bool Button::Interactable() const {
    return interactable && IsActiveAndEnabled() && groups.Interactable(GetNode());
}

bool Button::Click() {
    if (!Interactable()) return false;
    if (onClick) onClick();
    return true;
}

void Button::OnPointerDown(const PointerData& data) {
    pressed = true;
    over = data.inside;
}

void Button::OnPointerDrag(const PointerData& data) { over = data.inside; }

void Button::OnPointerUp(const PointerData& data) {
    bool wasPressed = pressed;
    pressed = false;
    over = false;
    // A press dragged off the button and released elsewhere is a change of mind.
    if (wasPressed && data.inside) Click();
}

void Button::OnPointerCancel() {
    pressed = false;
    over = false;
}

void Button::OnDisable() { OnPointerCancel(); }

void Button::LateUpdate(float /*dt*/) {
    // One read of the scene's structure serves both kept look-ups.
    const uint64_t structure = GetScene().StructureVersion();
    Graphic* target = Target(structure);
    if (target == nullptr) return;
    // The scene calls this only while the button is active and enabled, so what
    // Interactable adds to that is all there is to ask.
    const bool usable = interactable && groups.Interactable(GetNode(), structure);
    const bool held = pressed && over;
    target->stateTint = !usable ? disabledTint : (held ? pressedTint : Color{1, 1, 1, 1});
}

}  // namespace platform::ui
