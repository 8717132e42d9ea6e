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

// Small builders shared by the screens and popups that lay their widgets out in
// code on the 1080-wide reference canvas.
namespace InventoryLayout {

// A rectangle hanging from the top edge of its parent, centred across it; `top` is
// how far down its top edge sits, in canvas units.
platform::ui::RectTransform& FromTop(platform::Node* node, platform::Vector2 size, float top, float x = 0.0f);
// A rectangle centred on a point of its parent given by `anchor` (0..1 each way).
platform::ui::RectTransform& At(platform::Node* node, platform::Vector2 anchor, platform::Vector2 size,
                                platform::Vector2 offset = {});
platform::ui::RectTransform& Stretched(platform::Node* node, float inset = 0.0f);
// A rectangle of `size` centred `at` canvas units from the centre of its parent.
platform::ui::RectTransform& Place(platform::Node* node, platform::Vector2 size, platform::Vector2 at);

platform::ui::Image& Panel(platform::Scene& scene, platform::Node* parent, const std::string& name,
                           platform::Color color, float cornerRadius);
platform::ui::Text& Label(platform::Scene& scene, platform::Node* parent, const std::string& name, std::string text,
                          float fontSize);
// The same, placed as Place does.
platform::ui::Text& Label(platform::Scene& scene, platform::Node* parent, const std::string& name, std::string text,
                          float fontSize, platform::Vector2 size, platform::Vector2 at);
// A rounded, outlined button with a bold label; place its rect afterwards.
platform::ui::Button& TextButton(platform::Scene& scene, platform::Node* parent, const std::string& name,
                                 std::string label, platform::Color color, float fontSize = 48.0f);

// Slides a panel's vertical offset from `from` to `to` (canvas units) in
// `seconds`, ending any slide of it still running; `done` runs at the end.
void SlideY(platform::ui::RectTransform* rect, float from, float to, float seconds, std::function<void()> done = {});

}  // namespace InventoryLayout

}  // namespace game
