/*
 * Shows, hides and reveals one land and ties its gates, battle areas and egg to the land's row of
 * the world data. GetGate and GetBattleArea have to fill the lists first; the map then calls
 * FirstLand or OnInit, and OpenLand reveals a closed land later. The row is looked up at each use,
 * so a land without one simply skips its egg and has no fishing data.
 */
#include "world/LandControl.h"

#include "activities/Egg.h"
#include "battle/BattleArea.h"
#include "battle/BattleFishing.h"
#include "data/MapData.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "world/Gate.h"
#include "world/MapController.h"

namespace game {

void LandControl::FirstLand() {
    GetNode().SetActive(true);
    InitBattleArea();
    ShowGate();
    EggStep();
}

void LandControl::OnInit() {
    GetNode().SetActive(false);
    HideAllGate();
    // A closed land's egg spot is prepared too, so it is right when the land opens.
    EggStep();
}

void LandControl::EggStep() {
    TileMapData* tile = Tile();
    if (tile == nullptr || !tile->hasEgg || egg == nullptr) return;
    egg->dataEgg = tile->eggData;
    egg->CheckEgg(this, tile->claimEgg);
}

void LandControl::OpenLand() {
    platform::Node& node = GetNode();
    node.SetActive(true);
    node.SetLocalScale({0, 0, 0});
    // Gates and battle areas start only when the land has reached full scale. The egg is absent
    // here because OnInit has already prepared it.
    GetScene().GetTweens().Scale(&node, {1, 1, 1}, 0.3f).OnComplete([this] {
        ShowGate();
        InitBattleArea();
    });
}

void LandControl::ShowGate() {
    if (mapParrent == nullptr || mapParrent->dataMap == nullptr) return;
    auto& tiles = mapParrent->dataMap->tileMapDatas;
    for (Gate* gate : allGateInLand) {
        // A gate with no target, or whose target has no row, counts as leading to a closed land
        // and stays shown.
        bool targetClosed = true;
        if (gate->landOpen != nullptr) {
            int target = gate->landOpen->indexLand;
            if (target >= 0 && static_cast<size_t>(target) < tiles.size()) targetClosed = !tiles[static_cast<size_t>(target)].isOpen;
        }
        gate->ActiveGate(targetClosed);
    }
}

void LandControl::HideAllGate() {
    for (Gate* gate : allGateInLand) gate->GetNode().SetActive(false);
}

void LandControl::InitBattleArea() {
    for (BattleArea* area : allBattleAreas) {
        area->OnShow();
        area->SpawnMonster(false);
    }
}

AreaData* LandControl::GetDataFishing() {
    TileMapData* tile = Tile();
    return tile != nullptr ? &tile->fishingData : nullptr;
}

void LandControl::SpawnFishing(const AreaData& areaData) {
    if (battleFishing == nullptr) return;
    // The table is copied and areaData points at the copy, so the caller's data need not outlive
    // the call.
    battleFishing->fishedTable = areaData;
    battleFishing->areaData = &battleFishing->fishedTable;
    battleFishing->OnShow();
    battleFishing->SpawnMonster(true);
}

void LandControl::GetGate() {
    allGateInLand.clear();
    GetNode().GetComponentsInChildren<Gate>(allGateInLand, true);
    for (size_t k = 0; k < allGateInLand.size(); ++k) {
        allGateInLand[k]->landOwen = this;
        // The second gate found gets 1 and later takes gateDatas[1] as its record.
        allGateInLand[k]->indexGate = static_cast<int>(k);
    }
}

void LandControl::GetBattleArea() {
    std::vector<BattleArea*> all;
    GetNode().GetComponentsInChildren<BattleArea>(all, true);
    battleFishing = GetNode().GetComponentInChildren<BattleFishing>(true);
    allBattleAreas.clear();
    for (BattleArea* area : all) {
        // The fishing area is itself a BattleArea and turns up in the search. Left in, it would
        // shift the positions by which InitData pairs areas with spawn tables.
        if (area != battleFishing) allBattleAreas.push_back(area);
    }
    egg = GetNode().GetComponentInChildren<Egg>(true);
}

}  // namespace game
