#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Node.h"
#include "platform/ui/Affine2.h"

namespace platform::ui {

// The layout rectangle of a widget node, in canvas units with y up.
//
// Put one on every node under a Canvas that should have a place on screen (the
// canvas node itself needs none). The rectangle is placed inside the parent's:
// the anchors pick a point or a stretch of the parent (0..1 on each axis), the
// pivot is the point of this rectangle that sits at the anchors plus the anchored
// position, and sizeDelta is what the rectangle adds to the anchors' stretch:
//
//   auto& r = node->AddComponent<ui::RectTransform>();
//   r.SetAnchors({0, 0}, {1, 0});           // along the bottom edge
//   r.pivot = {0.5f, 0};
//   r.sizeDelta = {-40, 120};               // 20 units in from each side, 120 high
//   r.SetAnchoredPosition({0, 30});         // 30 up from the bottom
//
// The anchored position and the scale live in the node's local position and local
// scale (x and y), and a local rotation about z turns the widget, so the tween
// facility moves, scales and spins widgets as it does 3D nodes.
class RectTransform : public Behaviour {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};  // canvas units

    UpdateGroup Group() const override { return UpdateGroup::UI; }

    // Asked and set every frame by the widgets that move, so kept inline.
    Vector2 AnchoredPosition() const {
        const Vector3 p = GetNode().LocalPosition();
        return {p.x, p.y};
    }
    void SetAnchoredPosition(Vector2 value) {
        const Vector3 p = GetNode().LocalPosition();
        GetNode().SetLocalPosition({value.x, value.y, p.z});
    }
    Vector2 Scale() const;
    void SetScale(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; }
    // Fills the parent with the given insets (canvas units) on each side.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Anchors the rectangle to exactly the part of the screen not covered by notches
    // or bars. The safe area is in pixels with the origin at the bottom left.
    void FitSafeArea(float x, float y, float width, float height, Vector2 screenSize);

    // --- layout (pure; used by the layout pass and by tests) ---
    // This rectangle in its own space (the pivot at the origin) inside `parent`, a
    // rectangle in the parent's own space.
    Rect ComputeRect(const Rect& parent) const;
    // The map from this widget's own space into the parent's own space.
    Affine2 ComputeLocalToParent(const Rect& parent) const;

    // --- results of the last layout pass (WidgetList::Build) ---
    const Rect& LaidOutRect() const { return rect; }
    const Affine2& LocalToScreen() const { return localToScreen; }
    // The screen-pixel (origin top left) bounding box of the laid-out rectangle.
    Rect ScreenRect() const;
    // A point of this widget's own space in screen pixels (origin top left).
    Vector2 LocalToScreenPoint(Vector2 local) const { return localToScreen.Apply(local); }
    Vector2 ScreenToLocalPoint(Vector2 screen) const { return localToScreen.Inverse().Apply(screen); }
    bool LaidOut() const { return laidOut; }

private:
    friend class WidgetList;
    Rect rect;
    Affine2 localToScreen;
    bool laidOut = false;
};

}  // namespace platform::ui
