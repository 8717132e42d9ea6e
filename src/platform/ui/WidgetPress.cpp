/*
 * Finds a scene node by a path of names and clicks its Button. PressWidget asks FindWidget, which
 * splits the path and walks the tree from the scene's root; the first node on show whose own name
 * and nearest ancestors fit the parts is taken. The parts are views into the caller's path, so
 * that text must stay alive during the search.
 */
#include "platform/ui/WidgetPress.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

#include <vector>

namespace platform::ui {

namespace {

// Empty parts are dropped, so "/GamePlay//BtnInventory" gives the same two parts as
// "GamePlay/BtnInventory".
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// The node's own name is the last part, its parent's the one before, and so on.
bool Matches(const Node& node, const std::vector<std::string_view>& parts) {
    const Node* at = &node;
    for (size_t i = parts.size(); i-- > 0;) {
        if (at == nullptr || at->Name() != parts[i]) return false;
        at = at->Parent();
    }
    return true;
}

Node* Find(Node& node, const std::vector<std::string_view>& parts) {
    // A hidden node ends the search of its branch, since nothing below it can be active in the
    // hierarchy.
    if (!node.ActiveInHierarchy()) return nullptr;
    if (Matches(node, parts)) return &node;
    for (const auto& child : node.Children()) {
        if (Node* found = Find(*child, parts)) return found;
    }
    return nullptr;
}

}  // namespace

Node* FindWidget(Scene& scene, std::string_view path) {
    auto parts = Split(path);
    // Without parts Matches holds for any node, so a bare "/" would find the root.
    if (parts.empty()) return nullptr;
    return Find(scene.Root(), parts);
}

PressResult PressWidget(Scene& scene, std::string_view path) {
    Node* node = FindWidget(scene, path);
    if (node == nullptr) return PressResult::NotFound;
    auto* button = node->GetComponent<Button>();
    if (button == nullptr || !button->Click()) return PressResult::NotPressable;
    return PressResult::Pressed;
}

std::string Describe(PressResult result, std::string_view path) {
    switch (result) {
        case PressResult::Pressed: return "pressed " + std::string(path);
        case PressResult::NotFound: return "no widget on show named " + std::string(path);
        case PressResult::NotPressable: return std::string(path) + " cannot be pressed now";
    }
    return {};
}

}  // namespace platform::ui
