#pragma once

#include <string>
#include <string_view>

namespace platform {
class Node;
class Scene;
}  // namespace platform

namespace platform::ui {

enum class PressResult {
    Pressed,         // the button's onClick ran
    NotFound,        // no node on show matches the path
    NotPressable,    // found, but it has no Button or cannot be tapped now
};

// Presses a button the way a finger would, found by name: "BtnInventory", or a
// path of names ending in it, "GamePlay/BtnInventory", that matches the node and
// its nearest ancestors. Only nodes on show count (active in the hierarchy); the
// first match depth first wins. A press that a finger could not make (the button
// or a CanvasGroup above it not interactable) is refused.
PressResult PressWidget(Scene& scene, std::string_view path);

// The node PressWidget would press, or null.
Node* FindWidget(Scene& scene, std::string_view path);

// Text for a refused press, naming the path.
std::string Describe(PressResult result, std::string_view path);

}  // namespace platform::ui
