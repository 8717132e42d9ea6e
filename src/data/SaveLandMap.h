#pragma once

#include "data/GateData.h"
#include "data/NullableList.h"

namespace game {

// One world map; the lists have one entry per land, land i at index i.
struct SaveLandMap {
    bool locationCanGo = false;  // the map may be chosen on the map screen
    bool sendEvent = false;      // the map has not been left yet since it was first opened
    NullableList<bool> isOpen;
    NullableList<bool> claimEgg;
    NullableList<NullableList<GateData>> gateDatas;  // the gates of land i, in gate order
};

}  // namespace game
