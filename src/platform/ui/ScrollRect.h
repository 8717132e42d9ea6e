#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandler.h"

namespace platform::ui {

class RectTransform;

// A list or grid larger than its frame, dragged to scroll: the collection boxes,
// the map choices. Put it on the viewport node (with a RectTransform, a RectMask
// and usually an Image to catch drags), and make `content` a direct child holding
// the items. A drag that starts on a button inside becomes a scroll once it moves
// more than a few pixels, and the button does not click. The content stops at its
// edges and glides a little after a flick. A mouse wheel over it scrolls it too.
//
//   auto& scroll = viewport->AddComponent<ui::ScrollRect>();
//   scroll.content = contentNode->GetComponent<ui::RectTransform>();  // anchored top, pivot (0.5, 1)
//   scroll.vertical = true;
class ScrollRect : public Behaviour, public PointerHandler {
public:
    RectTransform* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    float scrollSensitivity = 120.0f; // canvas units per notch of a mouse wheel

    UpdateGroup Group() const override { return UpdateGroup::UI; }

    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }

    bool Interactable() const override { return IsActiveAndEnabled(); }
    void OnPointerDown(const PointerData& data) override;
    void OnPointerDrag(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;
    void OnPointerCancel() override { dragging = false; }
    void LateUpdate(float dt) override;

    // A mouse wheel turned over the list by `notches` (y > 0 away from the user,
    // x > 0 to the right), as SDL and most systems count them: away shows what lies
    // above, as a drag downwards would.
    void OnScroll(Vector2 notches);

    // Moves the content by `delta` canvas units and keeps it inside the viewport's
    // limits; returns how far it really moved.
    Vector2 MoveContent(Vector2 delta);

private:
    bool dragging = false;
    Vector2 lastLocal;
    Vector2 velocity;  // canvas units per second
    Vector2 pendingDrag;
};

}  // namespace platform::ui
