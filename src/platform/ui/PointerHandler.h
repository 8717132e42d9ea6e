#pragma once

#include "platform/math/Vector2.h"

namespace platform::ui {

// What a widget is told about a pointer it holds.
struct PointerData {
    int pointerId = 0;
    Vector2 screen;   // pixels, origin top left
    Vector2 local;    // in the widget's own space (canvas units, y up, pivot at 0)
    bool inside = false;  // the pointer is over the widget's rectangle
};

// A widget that reacts to presses (Button, Slider). The event system finds the
// handler from the graphic that was hit, walking up the nodes, and then keeps
// sending that pointer's moves and release to the same handler until it lifts.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // Not interactable: presses on it are swallowed, nothing happens.
    virtual bool Interactable() const = 0;
    virtual void OnPointerDown(const PointerData& /*data*/) {}
    virtual void OnPointerDrag(const PointerData& /*data*/) {}
    virtual void OnPointerUp(const PointerData& /*data*/) {}
    // The widget went away (or was switched off) while held.
    virtual void OnPointerCancel() {}
};

}  // namespace platform::ui
