#pragma once

#include "platform/scene/Behaviour.h"

#include <functional>
#include <vector>

namespace platform {
class Node;
}

namespace game {

struct GateData;
class LandControl;

// A gate at the border of a closed land, paid with coins to open it. It stands in
// the land it belongs to (landOwen) and opens landOpen.
//
// So far it is the gate as the map lays it out: where it stands, what it opens,
// its record, its trigger volume and the opening of its land; paying, the coin
// marker and the choice panel come with the gates.
class Gate : public platform::Behaviour {
public:
    platform::Node* pointCanvas = nullptr;  // where the coin marker stands and coins fly to
    int indexGate = 0;                      // its place in landOwen's gates
    LandControl* landOwen = nullptr;
    LandControl* landOpen = nullptr;        // set in the map scene
    GateData* gateData = nullptr;           // its record in the map data
    platform::Node* canvas = nullptr;       // the choice panel
    std::vector<std::function<void()>> OnTriggerGate;  // fired when it opens its land

    // Shown while the land it opens is closed; showing takes the gate's record.
    void ActiveGate(bool value);
    void SpawnPointCoin() {}
    virtual void TriggerGate() {}
    // The gate is paid: it goes, its land is marked open, the map is saved and
    // the land is revealed.
    void OpenGateLand();
};

}  // namespace game
