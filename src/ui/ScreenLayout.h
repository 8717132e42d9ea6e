#pragma once

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"

#include <functional>
#include <string>

namespace platform {
class Node;
class Scene;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

namespace game {

// Small builders shared by the screens, popups and overlays that lay their widgets
// out in code on the 1080-wide reference canvas. Every placement reuses the node's
// rectangle when it has one, so a widget can be built first and placed after.
namespace ScreenLayout {

// A rectangle hanging from the top edge of its parent, centred across it; `top` is
// how far down its top edge sits, in canvas units.
platform::ui::RectTransform& FromTop(platform::Node* node, platform::Vector2 size, float top, float x = 0.0f);
// A rectangle centred on a point of its parent given by `anchor` (0..1 each way).
platform::ui::RectTransform& At(platform::Node* node, platform::Vector2 anchor, platform::Vector2 size,
                                platform::Vector2 offset = {});
// A rectangle whose own point `anchor` sits on the same point of its parent: with
// {0, 1} its top-left corner is held `offset` away from the parent's top-left corner,
// so it keeps to that corner whatever the parent's size.
platform::ui::RectTransform& Pinned(platform::Node* node, platform::Vector2 anchor, platform::Vector2 size,
                                    platform::Vector2 offset = {});
platform::ui::RectTransform& Stretched(platform::Node* node, float inset = 0.0f);
// A rectangle of `size` centred `at` canvas units from the centre of its parent.
platform::ui::RectTransform& Place(platform::Node* node, platform::Vector2 size, platform::Vector2 at);

// A cover over the whole of its parent, in front of what was built before it; it
// takes every tap that misses the widgets built on top of it.
platform::Node* Backdrop(platform::Scene& scene, platform::Node* parent, const std::string& name,
                         platform::Color color);
platform::ui::Image& Panel(platform::Scene& scene, platform::Node* parent, const std::string& name,
                           platform::Color color, float cornerRadius);
// A flat shape on `node` that lets presses through to what lies under it.
platform::ui::Image& Shape(platform::Node* node, platform::Color color, float cornerRadius);
// A circle of `size` canvas units centred as At does; presses go through it.
platform::Node* Disc(platform::Scene& scene, platform::Node* parent, const std::string& name, float size,
                     platform::Vector2 anchor, platform::Vector2 at, platform::Color color);

platform::ui::Text& Label(platform::Scene& scene, platform::Node* parent, const std::string& name, std::string text,
                          float fontSize);
// The same, placed as Place does.
platform::ui::Text& Label(platform::Scene& scene, platform::Node* parent, const std::string& name, std::string text,
                          float fontSize, platform::Vector2 size, platform::Vector2 at);
// The same, placed as Pinned does.
platform::ui::Text& PinnedLabel(platform::Scene& scene, platform::Node* parent, const std::string& name,
                                std::string text, float fontSize, platform::Vector2 anchor, platform::Vector2 size,
                                platform::Vector2 offset = {});
// A bold, outlined label over the whole of its parent: the words on a badge or a
// button, readable over the 3D world.
platform::ui::Text& BadgeLabel(platform::Scene& scene, platform::Node* parent, const std::string& name,
                               std::string text, float fontSize);

// A rounded button with an outline; place its rect and add its label afterwards.
platform::ui::Button& FramedButton(platform::Scene& scene, platform::Node* parent, const std::string& name,
                                   platform::Color color, float cornerRadius, float outlineWidth = 4.0f,
                                   platform::Color outlineColor = platform::Color::Rgb(0x000000, 0.35f));
// A rounded, outlined button with a bold label kept `labelInset` canvas units in
// from its sides (x) and from its top and bottom (y); place its rect afterwards.
platform::ui::Button& TextButton(platform::Scene& scene, platform::Node* parent, const std::string& name,
                                 std::string label, platform::Color color, float fontSize = 48.0f,
                                 platform::Vector2 labelInset = {6.0f, 6.0f});

// Slides a panel's vertical offset from `from` to `to` (canvas units) in
// `seconds`, ending any slide of it still running; `done` runs at the end.
void SlideY(platform::ui::RectTransform* rect, float from, float to, float seconds, std::function<void()> done = {});

}  // namespace ScreenLayout

}  // namespace game
