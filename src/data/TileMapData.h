#pragma once

#include "data/AreaData.h"
#include "data/GateData.h"

#include <vector>

namespace game {

// One land of a map: its battle areas' spawn tables, its gates, and its fishing point
// and egg if it has them.
struct TileMapData {
    bool isOpen = false;                 // its gates have been paid
    std::vector<AreaData> areaDatas;     // battle area j uses entry j
    std::vector<GateData> gateDatas;     // in the land's gate order
    bool hasFishing = false;
    AreaData fishingData;                // what the fishing point yields
    bool hasEgg = false;
    bool claimEgg = false;
    AreaData eggData;                    // its first species is the one that hatches
};

}  // namespace game
