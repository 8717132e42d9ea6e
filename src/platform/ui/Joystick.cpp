/*
 * Turns the drag of a single pointer into a push vector and moves the drawn stick to match. Awake
 * finds or builds the base and knob; Press claims a pointer, and Drag and Release ignore other
 * ids. These steps set offset, and Refresh then derives the value, the knob's place and the
 * opacity from it and from Held.
 */
#include "platform/ui/Joystick.h"

#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform::ui {

namespace {
RectTransform& MakeCircle(Node* node, float diameter, Color color, Color outline) {
    auto& rect = node->AddComponent<RectTransform>();
    rect.sizeDelta = {diameter, diameter};
    auto& image = node->AddComponent<Image>();
    image.color = color;
    image.cornerRadius = diameter * 0.5f;
    image.outlineWidth = diameter * 0.035f;
    image.outlineColor = outline;
    image.raycastTarget = false;  // the zone takes presses, not the drawing
    return rect;
}
}  // namespace

void Joystick::Awake() {
    Node& node = GetNode();
    zone = node.GetComponent<RectTransform>();
    if (zone == nullptr) {
        zone = &node.AddComponent<RectTransform>();
        zone->SetAnchors({0, 0}, {1, 0.55f});
        zone->pivot = {0.5f, 0.5f};
        zone->sizeDelta = {0, 0};
    }
    Node* baseNode = node.FindChild("Base");
    // An existing Base child is kept as it is; it may lack a CanvasGroup or a Knob, so look and
    // knob can stay null and Refresh tests them.
    if (baseNode == nullptr) {
        baseNode = node.CreateChild("Base");
        MakeCircle(baseNode, radius * 2.0f, Color{0.1f, 0.12f, 0.2f, 0.35f}, Color{1, 1, 1, 0.8f});
        look = &baseNode->AddComponent<CanvasGroup>();
        look->blocksRaycasts = false;
        Node* knobNode = baseNode->CreateChild("Knob");
        MakeCircle(knobNode, radius * 0.95f, Color{1, 1, 1, 0.9f}, Color{0.2f, 0.25f, 0.4f, 0.6f});
    }
    base = baseNode->GetComponent<RectTransform>();
    if (look == nullptr) look = baseNode->GetComponent<CanvasGroup>();
    if (Node* knobNode = baseNode->FindChild("Knob")) knob = knobNode->GetComponent<RectTransform>();
    SetBaseAt(restAnchor);
    Refresh();
}

void Joystick::SetBaseAt(Vector2 normalised) {
    if (base == nullptr) return;
    base->SetAnchors(normalised, normalised);
    base->SetAnchoredPosition({0, 0});
}

bool Joystick::Press(int pointer, Vector2 local) {
    if (Held() || zone == nullptr || !IsActiveAndEnabled()) return false;
    const Rect& r = zone->LaidOutRect();
    if (!r.Contains(local)) return false;
    pointerId = pointer;
    origin = local;
    offset = {};
    // Anchors are fractions of the zone, so a press a quarter of the way across puts the base at x
    // 0.25.
    SetBaseAt(r.Normalized(local));
    Refresh();
    return true;
}

void Joystick::Drag(int pointer, Vector2 local) {
    if (pointer != pointerId) return;
    offset = local - origin;
    float length = offset.Magnitude();
    // With radius 130, a drag of (300, 400) has length 500 and shrinks to (78, 104), so value
    // becomes (0.6, 0.8).
    if (length > radius) offset = offset * (radius / length);
    Refresh();
}

void Joystick::Release(int pointer) {
    if (pointer != pointerId) return;
    // Cleared before Refresh, which picks idleAlpha once Held is false.
    pointerId = -1;
    offset = {};
    SetBaseAt(restAnchor);
    Refresh();
}

void Joystick::OnDisable() {
    if (Held()) Release(pointerId);
}

void Joystick::Refresh() {
    Vector2 v = radius > 0 ? offset / radius : Vector2{};
    // The push is not rescaled past the dead zone: at 0.08 and radius 130, a 10-unit drag gives
    // zero and a 13-unit drag gives 0.1.
    value = v.Magnitude() < deadZone ? Vector2{} : v;
    if (knob) knob->SetAnchoredPosition(offset);
    if (look) look->alpha = Held() ? 1.0f : idleAlpha;
}

}  // namespace platform::ui
