/*
 * Builds a grid of collection boxes for one map group and reports how tall the section is.
 * InitMonsterCollection finds the group's area, then creates, places and fills a box for each
 * usable species; Height works from the resulting list, so it is meaningful only after that call.
 */
#include "ui/MapCollectionUI.h"

#include "core/GameManager.h"
#include "data/AreaMap.h"
#include "data/MonsterData.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/BoxPet.h"

#include <algorithm>
#include <string>

namespace game {

void MapCollectionUI::InitMonsterCollection() {
    allBoxPetsInMap.clear();
    GameManager* gm = GameManager::ins;
    if (gm == nullptr || parent == nullptr || !boxPetPrefab.Valid()) return;
    auto area = std::find_if(gm->areaMaps.begin(), gm->areaMaps.end(),
                             [this](const AreaMap& a) { return a.areaName == groupMap; });
    if (area == gm->areaMaps.end()) return;
    for (MonsterData* m : area->monsterOwenByMap) {
        // idMonster is also the index into myCollectionDatas, so an id outside that list has no
        // record to show.
        if (m == nullptr || m->idMonster < 0 || static_cast<size_t>(m->idMonster) >= gm->myCollectionDatas.size()) {
            continue;
        }
        platform::Node* node = boxPetPrefab.Instantiate(GetScene(), parent);
        auto* box = node != nullptr ? node->GetComponent<BoxPet>() : nullptr;
        if (box == nullptr) continue;
        node->SetName("BoxPet " + std::to_string(m->idMonster));
        // Rows of four from the top left of the grid.
        const int index = static_cast<int>(allBoxPetsInMap.size());
        auto* rect = node->GetComponent<platform::ui::RectTransform>();
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->pivot = {0.5f, 1};
        rect->sizeDelta = {BoxWidth, BoxHeight};
        // A row is 4 * 230 + 3 * 20 = 980 wide, so the first column's centre is at -490 + 115 =
        // -375. Index 5 is column 1, row 1: x = -125, y = -290.
        const float rowWidth = Columns * BoxWidth + (Columns - 1) * Gap;
        rect->SetAnchoredPosition({-rowWidth * 0.5f + BoxWidth * 0.5f + (index % Columns) * (BoxWidth + Gap),
                                   -(index / Columns) * (BoxHeight + Gap)});
        box->OnShowCollection(*m, gm->myCollectionDatas[static_cast<size_t>(m->idMonster)]);
        allBoxPetsInMap.push_back(box);
    }
}

float MapCollectionUI::Height() const {
    if (allBoxPetsInMap.empty()) return 0.0f;
    // Rounds up to whole rows: five boxes give (5 + 3) / 4 = 2 rows, and a height of 80 + 540 + 20
    // + 40 = 680.
    const int rows = (static_cast<int>(allBoxPetsInMap.size()) + Columns - 1) / Columns;
    return HeadingHeight + rows * BoxHeight + (rows - 1) * Gap + Gap * 2;
}

}  // namespace game
