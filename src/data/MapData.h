#pragma once

#include "data/SaveLandMap.h"
#include "data/TileMapData.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// One world map: its name, whether the player may go there, and its lands. The lands'
// spawn tables and gate prices come from the map's world data text; what the player
// changes (lands opened, coins fed into gates, eggs claimed, the map unlocked) is
// saved in the map's own file.
class MapData {
public:
    std::string nameMap;          // also part of the save file name; "World 1" opens on a first run
    bool locationCanGo = false;   // may be chosen on the map screen
    bool sendEvent = true;        // not left yet since first opened; time in it is counted
    std::optional<std::string> dataWorld;  // the world data text
    std::vector<TileMapData> tileMapDatas;  // one per land, in the map's land order

    // Fills every land's battle, fishing and egg tables from dataWorld (one land per
    // line after the two headers; the piece after the last line feed is never read).
    // Lands are added when the text has more lines than tileMapDatas.
    void ReadData();
    // Fills every land's gates: land t gets one gate per entry of gateOpensLand[t]
    // (the land that gate opens), each priced at column 22 of line t and not paid yet.
    void InitGate(const std::vector<std::vector<int>>& gateOpensLand);

    // Applies the map's save file, or the first-run state when there is none.
    void Load();
    // Writes the map's save file.
    void Save() const;
    // Deletes the save file and closes the map again: only land 0 open, gates unpaid.
    void ResetDataLand();

    // The halves of Load and Save that touch no file.
    void ApplySave(const SaveLandMap& save);
    void ApplyFirstRun();
    SaveLandMap BuildSave() const;
};

}  // namespace game
