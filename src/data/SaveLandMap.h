#pragma once

#include "data/GateData.h"
#include "data/NullableList.h"

#include <optional>

namespace game {

// One world map; the lists have one entry per land, land i at index i.
struct SaveLandMap {
    bool locationCanGo = false;  // the map may be chosen on the map screen
    bool sendEvent = false;      // the map has not been left yet since it was first opened
    NullableList<bool> isOpen;
    NullableList<bool> claimEgg;
    // The gates of land i, in gate order. A gate may be null in a file written by
    // the original runtime (an array slot never filled): it keeps the scene's gate.
    NullableList<NullableList<std::optional<GateData>>> gateDatas;
};

}  // namespace game
