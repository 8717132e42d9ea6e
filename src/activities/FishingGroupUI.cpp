/*
 * Shows the fishing species as a single row of boxes under a title. Create lays out the container,
 * Init has BoxMonsterMap fill the row and the lists behind it, and UpdateInfo passes those lists
 * on to redraw the boxes, so Init must come before UpdateInfo.
 */
#include "activities/FishingGroupUI.h"

#include "core/GameManager.h"
#include "data/AreaMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/BoxMonsterMap.h"

namespace game {

namespace {

using platform::Color;
using platform::Node;
using platform::Vector2;
namespace ui = platform::ui;

constexpr float BoxSize = 118.0f;  // canvas units, as the map panels' boxes
constexpr float BoxGap = 12.0f;

}  // namespace

FishingGroupUI& FishingGroupUI::Create(platform::Scene& scene, Node* container) {
    auto& group = container->AddComponent<FishingGroupUI>();
    group.boxMonsterPrefab = BoxMonsterMap::Prefab(Color::Rgb(0xd0ebff), BoxSize);
    // A container that already has an image keeps it, and the default backing is left out.
    if (container->GetComponent<ui::Image>() == nullptr) {
        auto& back = container->AddComponent<ui::Image>();
        back.color = Color::Rgb(0x0b4f71, 0.92f);
        back.cornerRadius = 36;
        // The backing is only for show and must not catch taps.
        back.raycastTarget = false;
    }
    Node* title = scene.CreateNode("Title", container);
    auto& titleRect = title->AddComponent<ui::RectTransform>();
    titleRect.SetAnchors({0, 1}, {1, 1});
    titleRect.pivot = {0.5f, 1};
    // The anchors span the container's width, so -40 leaves 20 units free on either side.
    titleRect.sizeDelta = {-40, 56};
    titleRect.SetAnchoredPosition({0, -8});
    auto& text = title->AddComponent<ui::Text>("Caught by fishing");
    text.fontSize = 40;
    text.bold = true;
    text.horizontal = ui::TextAlign::Start;
    text.outlineWidth = 2;
    group.parent = scene.CreateNode("Boxes", container);
    auto& row = group.parent->AddComponent<ui::RectTransform>();
    row.Stretch(24, 12, 24, 70);
    return group;
}

void FishingGroupUI::Init() {
    // Boxes stand 130 units apart, width plus gap, so box 3 starts at 390. A group made without
    // Create has no row node and hangs them on its own node.
    BoxMonsterMap::Refill(
        GetScene(), boxMonsterPrefab, parent != nullptr ? parent : &GetNode(), groupMap,
        [](int i) { return Vector2{static_cast<float>(i) * (BoxSize + BoxGap), 0}; }, allMonsterInMaps, dataMonster,
        dataCollection);
}

void FishingGroupUI::UpdateInfo() { BoxMonsterMap::ShowEach(allMonsterInMaps, dataMonster, dataCollection); }

}  // namespace game
