#pragma once

#include "platform/scene/Behaviour.h"

#include <vector>

namespace game {

struct AreaData;
class BattleArea;
class BattleFishing;
class Egg;
class Gate;
class MapController;
struct TileMapData;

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
    bool CanShowHide() const;
    AreaData* GetDataFishing();
    void SpawnFishing(const AreaData& areaData);
    void SetIndex(int i) { indexLand = i; }

    // Set-up when the map is built.
    void GetGate();
    void GetBattleArea();

    // The land's row of the world data, or nullptr when the map has no such row.
    TileMapData* Tile() const;

protected:
    void InitBattleArea();
    void HideAllGate();
    void EggStep();
};

}  // namespace game
