#pragma once

#include "data/MapData.h"
#include "platform/scene/Behaviour.h"
#include "world/MapController.h"

#include <span>
#include <vector>

namespace game {

class BattleArea;
class BattleFishing;
class Egg;
class Gate;

// One land of a map: its ground, battle areas, gates, egg spot and fishing area.
// Land i of the map uses row i of the map's world data.
class LandControl : public platform::Behaviour {
public:
    MapController* mapParrent = nullptr;
    int indexLand = 0;
    std::vector<Gate*> allGateInLand;          // a gate's place here is its indexGate
    std::vector<BattleArea*> allBattleAreas;   // without the fishing area; area j uses areaDatas[j]
    BattleFishing* battleFishing = nullptr;
    Egg* egg = nullptr;

    // Shows an open land at map start.
    virtual void FirstLand();
    // Hides a closed land at map start.
    void OnInit();
    // Reveals a land a gate has just opened, with a short grow.
    void OpenLand();
    // A gate shows only while the land it opens is still closed.
    void ShowGate();
    // Asked by each land's show-hide check and the waypoint arrow every frame.
    bool CanShowHide() const {
        const TileMapData* tile = Tile();
        return tile != nullptr && tile->isOpen;
    }
    AreaData* GetDataFishing();
    void SpawnFishing(const AreaData& areaData);
    void SetIndex(int i) { indexLand = i; }

    // Set-up when the map is built.
    void GetGate();
    void GetBattleArea();

    // The land's row of the world data, or nullptr when the map has no such row.
    TileMapData* Tile() const {
        if (mapParrent == nullptr) return nullptr;
        return TileOf(RowsOf(mapParrent), indexLand);
    }
    // A map's rows, taken once by a walk over all its lands.
    static std::span<TileMapData> RowsOf(const MapController* map) {
        if (map == nullptr || map->dataMap == nullptr) return {};
        return map->dataMap->tileMapDatas;
    }
    // Row `index` of `rows`, or nullptr when there is no such row.
    static TileMapData* TileOf(std::span<TileMapData> rows, int index) {
        if (index < 0 || static_cast<size_t>(index) >= rows.size()) return nullptr;
        return &rows[static_cast<size_t>(index)];
    }

protected:
    void InitBattleArea();
    void HideAllGate();
    void EggStep();
};

}  // namespace game
