/*
 * Turns a widget's anchors, pivot and size into a rectangle and a map into its parent's space.
 * ComputeRect gives the size with the pivot at the origin and ComputeLocalToParent places that
 * pivot inside the parent, so both must be given the same parent rectangle to agree. ScreenRect
 * reads the stored result of a layout pass instead, so it does not show changes made since.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

Vector2 RectTransform::Scale() const {
    Vector3 s = GetNode().LocalScale();
    return {s.x, s.y};
}

void RectTransform::SetScale(Vector2 value) {
    Vector3 s = GetNode().LocalScale();
    GetNode().SetLocalScale({value.x, value.y, s.z});
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // With insets of 10 left and 30 right in a parent 400 wide, the width is 400 - 40 = 360 and
    // the centre moves by (10 - 30) / 2 = -10 to 190, so it spans 10 to 370.
    sizeDelta = {-(left + right), -(bottom + top)};
    SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

void RectTransform::FitSafeArea(float x, float y, float width, float height, Vector2 screenSize) {
    if (screenSize.x <= 0 || screenSize.y <= 0) return;
    anchorMin = {x / screenSize.x, y / screenSize.y};
    anchorMax = {(x + width) / screenSize.x, (y + height) / screenSize.y};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

Rect RectTransform::ComputeRect(const Rect& parent) const {
    Vector2 size{parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                 parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine2 RectTransform::ComputeLocalToParent(const Rect& parent) const {
    // The reference point inside the anchors' stretch that the pivot is tied to.
    Vector2 lo{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    Vector2 hi{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
    Vector2 anchorPoint{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    Vector2 at = anchorPoint + AnchoredPosition();

    // Scale applies first, then the turn, then the move, so scale and turn act about the pivot,
    // the origin here.
    Affine2 m = Affine2::Translate(at);
    Quaternion q = GetNode().LocalRotation();
    if (q.x != 0 || q.y != 0 || q.z != 0) {
        float degrees = q.EulerAngles().z;
        if (degrees != 0) m = m * Affine2::Rotate(degrees);
    }
    Vector2 s = Scale();
    if (s.x != 1 || s.y != 1) m = m * Affine2::Scale(s);
    return m;
}

Rect RectTransform::ScreenRect() const {
    // A turned or flipped map can make any corner the extreme one, so all four are compared.
    Vector2 corners[4] = {localToScreen.Apply(rect.Min()), localToScreen.Apply({rect.x + rect.width, rect.y}),
                          localToScreen.Apply(rect.Max()), localToScreen.Apply({rect.x, rect.y + rect.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform::ui
