/*
 * Creates UI nodes in code and sets their rectangles. FromTop, At and Stretched reuse a
 * RectTransform already on the node and add one only if it is missing, so a widget can be built
 * first and positioned afterwards; Place always adds one, so it suits a node that has just been
 * created. Panel and Label supply the pieces that TextButton combines, and SlideY animates a
 * finished rectangle through its scene's tweens.
 */
#include "ui/InventoryLayout.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game::InventoryLayout {

using platform::Color;
using platform::Node;
using platform::Vector2;
namespace ui = platform::ui;

ui::RectTransform& FromTop(Node* node, Vector2 size, float top, float x) {
    auto* r = node->GetComponent<ui::RectTransform>();
    if (r == nullptr) r = &node->AddComponent<ui::RectTransform>();
    r->SetAnchors({0.5f, 1}, {0.5f, 1});
    r->pivot = {0.5f, 1};
    r->sizeDelta = size;
    // The pivot lies on the rectangle's top edge and y grows upwards, so a distance down is
    // negated: a top of 120 gives y = -120, and a taller size extends downwards without moving the
    // top edge.
    r->SetAnchoredPosition({x, -top});
    return *r;
}

ui::RectTransform& At(Node* node, Vector2 anchor, Vector2 size, Vector2 offset) {
    auto* r = node->GetComponent<ui::RectTransform>();
    if (r == nullptr) r = &node->AddComponent<ui::RectTransform>();
    r->SetAnchors(anchor, anchor);
    r->pivot = {0.5f, 0.5f};
    r->sizeDelta = size;
    r->SetAnchoredPosition(offset);
    return *r;
}

ui::RectTransform& Stretched(Node* node, float inset) {
    auto* r = node->GetComponent<ui::RectTransform>();
    if (r == nullptr) r = &node->AddComponent<ui::RectTransform>();
    r->Stretch(inset, inset, inset, inset);
    return *r;
}

ui::Image& Panel(platform::Scene& scene, Node* parent, const std::string& name, Color color, float cornerRadius) {
    Node* node = scene.CreateNode(name, parent);
    node->AddComponent<ui::RectTransform>();
    auto& image = node->AddComponent<ui::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

ui::Text& Label(platform::Scene& scene, Node* parent, const std::string& name, std::string text, float fontSize) {
    Node* node = scene.CreateNode(name, parent);
    node->AddComponent<ui::RectTransform>();
    auto& label = node->AddComponent<ui::Text>(std::move(text));
    label.fontSize = fontSize;
    return label;
}

ui::RectTransform& Place(Node* node, Vector2 size, Vector2 at) {
    // Anchors and pivot are left at the component's defaults, so the centre-relative placement
    // depends on those defaults.
    auto& r = node->AddComponent<ui::RectTransform>();
    r.sizeDelta = size;
    r.SetAnchoredPosition(at);
    return r;
}

ui::Text& Label(platform::Scene& scene, Node* parent, const std::string& name, std::string text, float fontSize,
                Vector2 size, Vector2 at) {
    Node* node = scene.CreateNode(name, parent);
    Place(node, size, at);
    auto& label = node->AddComponent<ui::Text>(std::move(text));
    label.fontSize = fontSize;
    return label;
}

ui::Button& TextButton(platform::Scene& scene, Node* parent, const std::string& name, std::string label, Color color,
                       float fontSize) {
    ui::Image& image = Panel(scene, parent, name, color, 36);
    image.outlineWidth = 4;
    image.outlineColor = Color::Rgb(0x000000, 0.35f);
    Node* node = &image.GetNode();
    auto& text = Label(scene, node, "Label", std::move(label), fontSize);
    // The label is stretched to the button less 6 units on each side, so it follows whatever size
    // the caller gives the button later.
    Stretched(&text.GetNode(), 6);
    text.bold = true;
    text.outlineWidth = 2;
    return node->AddComponent<ui::Button>();
}

void SlideY(ui::RectTransform* rect, float from, float to, float seconds, std::function<void()> done) {
    if (rect == nullptr) return;
    auto& tweens = rect->GetScene().GetTweens();
    // An earlier tween on this rectangle must go first, or both would keep writing its position.
    // The SetTarget call below is what lets the next KillTarget find this one.
    tweens.KillTarget(rect);
    // x is read once and reused on every step, so a horizontal move made during the slide is
    // overwritten.
    const float x = rect->AnchoredPosition().x;
    rect->SetAnchoredPosition({x, from});
    auto& tween = tweens.Float(from, to, seconds, [rect, x](float y) { rect->SetAnchoredPosition({x, y}); })
                      .SetTarget(rect);
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace game::InventoryLayout
