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
    if (container->GetComponent<ui::Image>() == nullptr) {
        auto& back = container->AddComponent<ui::Image>();
        back.color = Color::Rgb(0x0b4f71, 0.92f);
        back.cornerRadius = 36;
        back.raycastTarget = false;
    }
    Node* title = scene.CreateNode("Title", container);
    auto& titleRect = title->AddComponent<ui::RectTransform>();
    titleRect.SetAnchors({0, 1}, {1, 1});
    titleRect.pivot = {0.5f, 1};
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
    for (BoxMonsterMap* box : allMonsterInMaps) GetScene().Destroy(&box->GetNode());
    allMonsterInMaps.clear();
    dataMonster.clear();
    GameManager* gm = GameManager::ins;
    if (gm == nullptr) return;
    for (const AreaMap& area : gm->areaMaps) {
        if (area.areaName != groupMap) continue;
        dataMonster = area.monsterOwenByMap;
        break;
    }
    dataCollection = &gm->myCollectionDatas;
    Node* row = parent != nullptr ? parent : &GetNode();
    for (MonsterData* monster : dataMonster) {
        Node* node = boxMonsterPrefab.Instantiate(GetScene(), row);
        auto* box = node != nullptr ? node->GetComponent<BoxMonsterMap>() : nullptr;
        if (box == nullptr) continue;
        const float x = static_cast<float>(allMonsterInMaps.size()) * (BoxSize + BoxGap);
        node->GetComponent<ui::RectTransform>()->SetAnchoredPosition({x, 0});
        box->OnShow(*monster, (*dataCollection)[static_cast<size_t>(monster->idMonster)]);
        allMonsterInMaps.push_back(box);
    }
}

void FishingGroupUI::UpdateInfo() {
    if (dataCollection == nullptr) return;
    for (size_t i = 0; i < allMonsterInMaps.size() && i < dataMonster.size(); ++i) {
        const MonsterData& monster = *dataMonster[i];
        allMonsterInMaps[i]->OnShow(monster, (*dataCollection)[static_cast<size_t>(monster.idMonster)]);
    }
}

}  // namespace game
