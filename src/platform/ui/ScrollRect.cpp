#include "platform/ui/ScrollRect.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

void ScrollRect::OnPointerDown(const PointerData& data) {
    dragging = true;
    lastLocal = data.local;
    velocity = {};
    pendingDrag = {};
}

void ScrollRect::OnPointerDrag(const PointerData& data) {
    if (!dragging) return;
    Vector2 delta = data.local - lastLocal;
    lastLocal = data.local;
    Vector2 moved = MoveContent(delta);
    pendingDrag += moved;
}

void ScrollRect::OnPointerUp(const PointerData& data) {
    OnPointerDrag(data);
    dragging = false;
}

void ScrollRect::OnScroll(Vector2 notches) {
    if (!IsActiveAndEnabled()) return;
    velocity = {};
    MoveContent({-notches.x * scrollSensitivity, -notches.y * scrollSensitivity});
}

Vector2 ScrollRect::MoveContent(Vector2 delta) {
    auto* viewport = GetNode().GetComponent<RectTransform>();
    if (content == nullptr || viewport == nullptr || content->GetNode().Parent() != &GetNode()) return {};
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (delta.x == 0 && delta.y == 0) return {};

    // The content's rectangle in the viewport's space, as it stands now (not as the
    // last drawn frame had it), so several moves in one frame add up right.
    const Rect& view = viewport->LaidOutRect();
    Affine2 toView = content->ComputeLocalToParent(view);
    Rect c = content->ComputeRect(view);
    Vector2 p = toView.Apply(c.Min()), q = toView.Apply(c.Max());
    float left = std::min(p.x, q.x), right = std::max(p.x, q.x);
    float bottom = std::min(p.y, q.y), top = std::max(p.y, q.y);

    // Content longer than the view moves between its two ends; shorter content
    // stays where it is.
    auto clampAxis = [](float d, float lo, float hi, float viewLo, float viewHi) {
        if (hi - lo <= viewHi - viewLo) return 0.0f;
        return std::clamp(d, viewHi - hi, viewLo - lo);
    };
    Vector2 moved{clampAxis(delta.x, left, right, view.x, view.x + view.width),
                  clampAxis(delta.y, bottom, top, view.y, view.y + view.height)};
    content->SetAnchoredPosition(content->AnchoredPosition() + moved);
    return moved;
}

void ScrollRect::LateUpdate(float dt) {
    if (content == nullptr || dt <= 0) return;
    if (dragging) {
        // The speed of the drag, smoothed, so letting go keeps the flick going.
        Vector2 now = pendingDrag / dt;
        velocity = velocity * 0.5f + now * 0.5f;
        pendingDrag = {};
        return;
    }
    if (!inertia || velocity.SqrMagnitude() < 1.0f) {
        velocity = {};
        return;
    }
    Vector2 moved = MoveContent(velocity * dt);
    if (std::abs(moved.x) < 1e-4f) velocity.x = 0;
    if (std::abs(moved.y) < 1e-4f) velocity.y = 0;
    velocity = velocity * std::pow(decelerationRate, dt);
}

}  // namespace platform::ui
