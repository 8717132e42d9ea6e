#pragma once

namespace game {

// One gate of a land: the land it opens and how much of its price is paid.
struct GateData {
    int indexLandOpen = 0;  // the land this gate opens
    int coinCurrent = 0;    // coins fed into the gate so far
    int coinRequired = 0;   // coins that open it
};

}  // namespace game
