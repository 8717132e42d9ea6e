#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Affine2.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace platform {
class Camera;
class Node;
class Scene;
}  // namespace platform

namespace platform::ui {

class Canvas;
class Graphic;
class RectTransform;

// Turns a world point into screen pixels (origin top left); false when the point
// is behind the view. `distance` is how far in front of the camera it is.
using Projector = std::function<bool(Vector3 world, Vector2& screen, float& distance)>;

// One graphic to draw, in draw order.
struct WidgetDraw {
    const Graphic* graphic = nullptr;
    const RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;
    float alpha = 1.0f;           // of the CanvasGroups above
    bool catchesPointers = false;  // a raycast target, under groups that block
    bool clipped = false;
    Rect clip;                    // screen pixels, origin top left, when clipped
};

// The layout pass: lays out every active canvas of the scene for a screen and lists
// its graphics in the order they are drawn — world canvases from far to near, then
// screen canvases by sortOrder (ties in scene order); inside a canvas, parents
// before children and siblings in order, so later siblings cover earlier ones.
// The same list answers hit tests, so what is on top is what gets the tap.
//
// The renderer builds it once per drawn frame; the event system builds it for the
// pointers of a frame; tests build it directly. Results are also stored on each
// RectTransform (LaidOutRect, LocalToScreen).
class WidgetList {
public:
    // Without a projector, world canvases are placed through the active camera with
    // the highest depth (none: world canvases are skipped).
    void Build(Scene& scene, Vector2 screenSize, const Projector& projector = nullptr);

    const std::vector<WidgetDraw>& Items() const { return items; }
    // The last item that hides everything drawn before it, the world included: an
    // opaque image on a screen canvas, square-cornered, unclipped and unturned,
    // over the whole screen (a loading screen's or a full-screen menu's backdrop).
    // Nothing when no item covers the screen.
    std::optional<size_t> Cover() const;
    // The topmost graphic that catches a pointer at `screen` (pixels, origin top
    // left), or nothing.
    const WidgetDraw* Raycast(Vector2 screen) const;

    Vector2 ScreenSize() const { return screenSize; }

    // The camera the game is seen through: the active one with the highest depth.
    static Camera* FindRenderCamera(Scene& scene);
    static Projector CameraProjector(const Camera& camera, Vector2 screenSize);

private:
    void Walk(Node& node, const Canvas& canvas, const Rect& parentRect, const Affine2& parentToScreen, float alpha,
              bool interactable, bool blocks, bool clipped, Rect clip);

    std::vector<WidgetDraw> items;
    Vector2 screenSize;
};

}  // namespace platform::ui
