#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"

namespace platform::ui {

class CanvasGroup;
class RectTransform;

// The on-screen movement stick. Its node's RectTransform is the zone where a press
// grabs it (the lower part of the screen); the base jumps to the press point and
// the knob follows the drag up to `radius`. Presses that a widget took never reach
// it. The event system hands it the pointers; the backend reads Value() and feeds
// the movement axes. Switching the node off (a screen is up) lets go of it.
//
//   Node* stick = canvas->CreateChild("JoyStick");
//   auto& zone = stick->AddComponent<ui::RectTransform>();
//   zone.SetAnchors({0, 0}, {1, 0.55f});
//   zone.sizeDelta = {0, 0};
//   stick->AddComponent<ui::Joystick>();   // makes its Base and Knob images
class Joystick : public Behaviour {
public:
    float radius = 130.0f;        // canvas units of knob travel for a full push
    float deadZone = 0.08f;       // share of the radius that reads as no push
    Vector2 restAnchor{0.5f, 0.28f};  // where the base waits, inside the zone (0..1)
    float idleAlpha = 0.45f;      // the drawn stick's opacity while nobody holds it

    UpdateGroup Group() const override { return UpdateGroup::UI; }

    // -1..1 on each axis (inside the unit circle); +y is up the screen.
    Vector2 Value() const { return value; }
    bool Held() const { return pointerId >= 0; }
    int PointerId() const { return pointerId; }

    // Pointer input in the zone's own space (canvas units). Press returns false
    // when the point is outside the zone or the stick is already held.
    bool Press(int pointer, Vector2 local);
    void Drag(int pointer, Vector2 local);
    void Release(int pointer);

    void Awake() override;
    void OnDisable() override;

private:
    void SetBaseAt(Vector2 normalised);
    void Refresh();
    RectTransform* zone = nullptr;
    RectTransform* base = nullptr;
    RectTransform* knob = nullptr;
    CanvasGroup* look = nullptr;
    int pointerId = -1;
    Vector2 origin;  // the base centre in zone space
    Vector2 offset;  // the knob from the base, canvas units
    Vector2 value;
};

}  // namespace platform::ui
