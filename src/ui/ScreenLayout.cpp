/*
 * Creates and places interface widgets in layers, each helper built on a simpler one. The placing
 * helpers fetch the node's rectangle through RectOf, and those that fix an anchor go on through
 * Anchored. The widget builders make a node, give it a rectangle and an image or text, and return
 * the part the caller is likely to adjust next. SlideY stands apart: it hands the scene's tweens a
 * movement that goes on after the call returns.
 */
#include "ui/ScreenLayout.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game::ScreenLayout {

using platform::Color;
using platform::Node;
using platform::Vector2;
namespace ui = platform::ui;

namespace {

// Adds a rectangle only where there is none, so a node can be placed again without gaining a
// second one.
ui::RectTransform& RectOf(Node* node) {
    auto* r = node->GetComponent<ui::RectTransform>();
    return r != nullptr ? *r : node->AddComponent<ui::RectTransform>();
}

// Both anchors sit on one point, so the rectangle keeps its size whatever the parent's, and the
// offset runs from that point to the pivot.
ui::RectTransform& Anchored(Node* node, Vector2 anchor, Vector2 pivot, Vector2 size, Vector2 offset) {
    ui::RectTransform& r = RectOf(node);
    r.SetAnchors(anchor, anchor);
    r.pivot = pivot;
    r.sizeDelta = size;
    r.SetAnchoredPosition(offset);
    return r;
}

}  // namespace

ui::RectTransform& FromTop(Node* node, Vector2 size, float top, float x) {
    // Offsets grow upwards, so the distance down is negated: a `top` of 200 becomes a y of -200.
    return Anchored(node, {0.5f, 1}, {0.5f, 1}, size, {x, -top});
}

ui::RectTransform& At(Node* node, Vector2 anchor, Vector2 size, Vector2 offset) {
    return Anchored(node, anchor, {0.5f, 0.5f}, size, offset);
}

ui::RectTransform& Pinned(Node* node, Vector2 anchor, Vector2 size, Vector2 offset) {
    return Anchored(node, anchor, anchor, size, offset);
}

ui::RectTransform& Stretched(Node* node, float inset) {
    ui::RectTransform& r = RectOf(node);
    r.Stretch(inset, inset, inset, inset);
    return r;
}

// Anchors and pivot are left alone, so on a node already placed by At or Pinned the position still
// counts from the point chosen there.
ui::RectTransform& Place(Node* node, Vector2 size, Vector2 at) {
    ui::RectTransform& r = RectOf(node);
    r.sizeDelta = size;
    r.SetAnchoredPosition(at);
    return r;
}

Node* Backdrop(platform::Scene& scene, Node* parent, const std::string& name, Color color) {
    Node* node = scene.CreateNode(name, parent);
    node->AddComponent<ui::RectTransform>().Stretch();
    // Unlike Shape, this leaves raycastTarget as it is, and that is how the cover catches taps.
    node->AddComponent<ui::Image>().color = color;
    return node;
}

ui::Image& Panel(platform::Scene& scene, Node* parent, const std::string& name, Color color, float cornerRadius) {
    Node* node = scene.CreateNode(name, parent);
    node->AddComponent<ui::RectTransform>();
    auto& image = node->AddComponent<ui::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

ui::Image& Shape(Node* node, Color color, float cornerRadius) {
    auto& image = node->AddComponent<ui::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.raycastTarget = false;
    return image;
}

Node* Disc(platform::Scene& scene, Node* parent, const std::string& name, float size, Vector2 anchor, Vector2 at,
           Color color) {
    Node* node = scene.CreateNode(name, parent);
    At(node, anchor, {size, size}, at);
    // A radius of half the side turns the square into a circle: size 40 gives 20.
    Shape(node, color, size * 0.5f);
    return node;
}

ui::Text& Label(platform::Scene& scene, Node* parent, const std::string& name, std::string text, float fontSize) {
    Node* node = scene.CreateNode(name, parent);
    node->AddComponent<ui::RectTransform>();
    auto& label = node->AddComponent<ui::Text>(std::move(text));
    label.fontSize = fontSize;
    return label;
}

ui::Text& Label(platform::Scene& scene, Node* parent, const std::string& name, std::string text, float fontSize,
                Vector2 size, Vector2 at) {
    ui::Text& label = Label(scene, parent, name, std::move(text), fontSize);
    Place(&label.GetNode(), size, at);
    return label;
}

ui::Text& PinnedLabel(platform::Scene& scene, Node* parent, const std::string& name, std::string text, float fontSize,
                      Vector2 anchor, Vector2 size, Vector2 offset) {
    ui::Text& label = Label(scene, parent, name, std::move(text), fontSize);
    Pinned(&label.GetNode(), anchor, size, offset);
    return label;
}

ui::Text& BadgeLabel(platform::Scene& scene, Node* parent, const std::string& name, std::string text,
                     float fontSize) {
    ui::Text& label = Label(scene, parent, name, std::move(text), fontSize);
    Stretched(&label.GetNode());
    label.bold = true;
    label.outlineWidth = 3;
    return label;
}

ui::Button& FramedButton(platform::Scene& scene, Node* parent, const std::string& name, Color color,
                         float cornerRadius, float outlineWidth, Color outlineColor) {
    ui::Image& image = Panel(scene, parent, name, color, cornerRadius);
    image.outlineWidth = outlineWidth;
    image.outlineColor = outlineColor;
    // The button shares the node of its background, so placing the returned button's node moves
    // both.
    return image.GetNode().AddComponent<ui::Button>();
}

ui::Button& TextButton(platform::Scene& scene, Node* parent, const std::string& name, std::string label, Color color,
                       float fontSize, Vector2 labelInset) {
    ui::Button& button = FramedButton(scene, parent, name, color, 36);
    auto& text = Label(scene, &button.GetNode(), "Label", std::move(label), fontSize);
    // The label stretches with its parent, so the button may be sized after this call and the
    // inset still holds.
    RectOf(&text.GetNode()).Stretch(labelInset.x, labelInset.y, labelInset.x, labelInset.y);
    text.bold = true;
    text.outlineWidth = 2;
    return button;
}

void SlideY(ui::RectTransform* rect, float from, float to, float seconds, std::function<void()> done) {
    // Without a rectangle nothing slides, and `done` is not called either.
    if (rect == nullptr) return;
    auto& tweens = rect->GetScene().GetTweens();
    // Two slides on one rectangle would both write its offset, so the old one ends first.
    tweens.KillTarget(rect);
    const float x = rect->AnchoredPosition().x;
    // Set at once, so the panel is not seen at its old offset before the tween's first step.
    rect->SetAnchoredPosition({x, from});
    // The callback holds a bare pointer to the rectangle; naming it as the target is what lets
    // KillTarget end the slide. The x read beforehand stays fixed for the whole slide.
    auto& tween = tweens.Float(from, to, seconds, [rect, x](float y) { rect->SetAnchoredPosition({x, y}); })
                      .SetTarget(rect);
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace game::ScreenLayout
