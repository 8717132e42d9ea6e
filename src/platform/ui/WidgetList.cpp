/*
 * Flattens the canvases of a scene into one list of widgets in back to front order, each with its
 * accumulated alpha, clip and pointer flag. Build collects and sorts the outermost canvases, then
 * Walk descends each tree and stores the layout in the RectTransforms as it goes. Raycast and
 * Cover search that list from its end, so they meet the topmost widget first and depend on the
 * last Build. Build empties the list first, so a pointer or index taken from it earlier no longer
 * holds.
 */
#include "platform/ui/WidgetList.h"

#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
bool HasCanvasAbove(const Node& node) {
    for (const Node* n = node.Parent(); n != nullptr; n = n->Parent()) {
        if (n->GetComponent<Canvas>() != nullptr) return true;
    }
    return false;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet get size zero, not a negative one: 0..10 and 20..30 give x 20
    // and width max(0, -10) = 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

// Finds the index of the topmost widget that hides the whole screen by itself, or nothing. Only
// images on screen canvases qualify, and a candidate that fails one test is passed over for the
// next one below.
std::optional<size_t> WidgetList::Cover() const {
    const Rect screen{0, 0, screenSize.x, screenSize.y};
    // Within half a pixel: the edge pixels' centres are then inside the image.
    auto contains = [](const Rect& outer, const Rect& inner) {
        return outer.x <= inner.x + 0.5f && outer.y <= inner.y + 0.5f &&
               outer.x + outer.width >= inner.x + inner.width - 0.5f &&
               outer.y + outer.height >= inner.y + inner.height - 0.5f;
    };
    for (size_t i = items.size(); i-- > 0;) {
        const WidgetDraw& item = items[i];
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        if (image == nullptr || item.canvas == nullptr || item.canvas->mode != CanvasMode::Screen) continue;
        const float alpha = image->color.a * image->stateTint.a * item.alpha;
        const bool opaqueOutline =
            image->outlineWidth <= 0.0f || image->outlineColor.a * image->stateTint.a * item.alpha >= 0.999f;
        if (alpha < 0.999f || !opaqueOutline || image->cornerRadius > 0.0f) continue;
        if (image->fillMethod != FillMethod::None && image->FillAmount() < 1.0f) continue;
        if (item.clipped && !contains(item.clip, screen)) continue;
        const Affine2& m = item.rect->LocalToScreen();
        // ScreenRect is a bounding box, which for a turned image can contain the screen while the
        // screen's corners stay bare.
        if (std::abs(m.b) > 1e-4f || std::abs(m.c) > 1e-4f) continue;  // turned or sheared
        if (contains(item.rect->ScreenRect(), screen)) return i;
    }
    return std::nullopt;
}

Camera* WidgetList::FindRenderCamera(Scene& scene) {
    std::vector<Camera*> cameras;
    scene.Root().GetComponentsInChildren<Camera>(cameras);
    Camera* best = nullptr;
    for (Camera* c : cameras) {
        if (!c->IsActiveAndEnabled()) continue;
        if (best == nullptr || c->depth > best->depth) best = c;
    }
    return best;
}

Projector WidgetList::CameraProjector(const Camera& camera, Vector2 size) {
    // The camera is held by reference, so the projector must not outlive it; the size is copied. A
    // point at or before the near plane returns false and leaves both outputs untouched.
    return [&camera, size](Vector3 world, Vector2& screen, float& distance) {
        Vector3 p = camera.WorldToScreenPoint(world, size);
        if (p.z <= camera.nearPlane) return false;
        screen = {p.x, p.y};
        distance = p.z;
        return true;
    };
}

void WidgetList::Build(Scene& scene, Vector2 size, const Projector& projector) {
    items.clear();
    screenSize = size;
    std::vector<Canvas*> canvases;
    scene.Root().GetComponentsInChildren<Canvas>(canvases);

    // A projector passed in wins over the scene's camera. With neither, world canvases are skipped
    // below and screen canvases are still laid out.
    Projector project = projector;
    if (!project) {
        if (Camera* camera = FindRenderCamera(scene)) project = CameraProjector(*camera, size);
    }

    struct Placed {
        Canvas* canvas;
        Rect rect;
        Affine2 toScreen;
        float distance;
        size_t order;
    };
    std::vector<Placed> world, screen;
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i];
        // A nested canvas is reached by the walk of the outer one; starting from it as well would
        // list its widgets twice. The outer canvas counts here even when it is disabled.
        if (!canvas->IsActiveAndEnabled() || HasCanvasAbove(canvas->GetNode())) continue;
        if (canvas->mode == CanvasMode::Screen) {
            float s = canvas->ScaleFactor(size);
            Vector2 c = canvas->CanvasSize(size);
            // Canvas units have y up from the bottom; pixels have y down from the top.
            screen.push_back({canvas, {0, 0, c.x, c.y}, Affine2::Translate({0, size.y}) * Affine2::Scale({s, -s}), 0, i});
        } else {
            Vector2 at;
            float distance = 0;
            if (!project || !project(canvas->GetNode().Position(), at, distance)) continue;
            float s = canvas->ScaleFactor(size);
            // With a reference distance of 10, a canvas 20 away gets half the scale.
            if (canvas->scaleWithDistance && distance > 0) s *= canvas->referenceDistance / distance;
            Rect r{-canvas->pivot.x * canvas->size.x, -canvas->pivot.y * canvas->size.y, canvas->size.x,
                   canvas->size.y};
            world.push_back({canvas, r, Affine2::Translate(at) * Affine2::Scale({s, -s}), distance, i});
        }
    }
    // Farthest first, so nearer canvases land on top; the stable sort keeps ties in the order
    // found.
    std::stable_sort(world.begin(), world.end(), [](const Placed& a, const Placed& b) { return a.distance > b.distance; });
    std::stable_sort(screen.begin(), screen.end(),
                     [](const Placed& a, const Placed& b) { return a.canvas->sortOrder < b.canvas->sortOrder; });

    for (auto* list : {&world, &screen}) {
        for (const Placed& p : *list) {
            float alpha = 1.0f;
            bool interactable = true, blocks = true;
            // Walk starts at the canvas's children, so a group on the canvas node itself has to be
            // read here.
            if (auto* group = p.canvas->GetNode().GetComponent<CanvasGroup>(); group && group->Enabled()) {
                alpha = group->alpha;
                interactable = group->interactable;
                blocks = group->blocksRaycasts;
            }
            Node& root = p.canvas->GetNode();
            for (const auto& child : root.Children()) {
                if (child->ActiveSelf())
                    Walk(*child, *p.canvas, p.rect, p.toScreen, alpha, interactable, blocks, false, {});
            }
        }
    }
}

// Adds a node's graphics, then its children's, so children lie over their parent. Alpha, flags and
// clip are passed by value, so what one branch changes does not reach its siblings. A node without
// a RectTransform hands its parent's rectangle and map on unchanged.
void WidgetList::Walk(Node& node, const Canvas& canvas, const Rect& parentRect, const Affine2& parentToScreen,
                      float alpha, bool interactable, bool blocks, bool clipped, Rect clip) {
    if (!node.ActiveInHierarchy()) return;
    Rect rect = parentRect;
    Affine2 toScreen = parentToScreen;
    if (auto* rt = node.GetComponent<RectTransform>()) {
        rect = rt->ComputeRect(parentRect);
        toScreen = parentToScreen * rt->ComputeLocalToParent(parentRect);
        rt->rect = rect;
        rt->localToScreen = toScreen;
        rt->laidOut = true;
    }
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // Under a parent at alpha 0.5, a group at 0.8 gives 0.4 normally and 0.8 when it ignores
        // its parents.
        if (group->ignoreParentGroups) {
            alpha = group->alpha;
            interactable = group->interactable;
            blocks = group->blocksRaycasts;
        } else {
            alpha *= group->alpha;
            interactable = interactable && group->interactable;
            blocks = blocks && group->blocksRaycasts;
        }
    }
    (void)interactable;  // handlers check it themselves through CanvasGroupState

    for (const auto& behaviour : node.Behaviours()) {
        auto* graphic = dynamic_cast<const Graphic*>(behaviour.get());
        if (graphic == nullptr || !graphic->Enabled()) continue;
        auto* rt = node.GetComponent<RectTransform>();
        if (rt == nullptr) continue;
        WidgetDraw draw;
        draw.graphic = graphic;
        draw.rect = rt;
        draw.canvas = &canvas;
        draw.alpha = alpha;
        // The interactable flag is left out on purpose of this test: a disabled widget still
        // catches a press, which then does not fall through to what lies behind.
        draw.catchesPointers = graphic->raycastTarget && blocks && canvas.receivesPointers;
        draw.clipped = clipped;
        draw.clip = clip;
        items.push_back(draw);
    }

    // Comes after this node's own graphics were added, so the mask clips only what is below it. A
    // mask inside another narrows the clip to their overlap.
    if (auto* mask = node.GetComponent<RectMask>(); mask && mask->Enabled()) {
        if (auto* rt = node.GetComponent<RectTransform>()) {
            Rect own = rt->ScreenRect();
            clip = clipped ? Intersect(clip, own) : own;
            clipped = true;
        }
    }
    for (const auto& child : node.Children()) {
        if (child->ActiveSelf()) Walk(*child, canvas, rect, toScreen, alpha, interactable, blocks, clipped, clip);
    }
}

const WidgetDraw* WidgetList::Raycast(Vector2 screen) const {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->catchesPointers) continue;
        if (it->clipped && !it->clip.Contains(screen)) continue;
        // Testing in the widget's own space respects turn and scale; the screen bounding box would
        // also catch pointers beside a turned widget.
        Vector2 local = it->rect->LocalToScreen().Inverse().Apply(screen);
        if (it->rect->LaidOutRect().Contains(local)) return &*it;
    }
    return nullptr;
}

}  // namespace platform::ui
