#pragma once

#include "platform/scene/Behaviour.h"
#include "ui/ScreenAds.h"

#include <functional>
#include <vector>

namespace platform {
class Node;
}

namespace game {

struct GateData;
class LandControl;
class PointCoint;

// A gate at the border of a closed land, paid with coins to open it. It stands in
// the land it belongs to (landOwen) and opens landOpen. Walking in shows its choice
// panel: pay with coins ("BtnPayCoin"), which streams the hero's coins into it
// while he stays, or open it at once for a video ("BtnWatchVideo"). What was fed
// stays in the map record, so a price can be paid over several visits.
class Gate : public platform::Behaviour {
public:
    platform::Node* pointCanvas = nullptr;  // where the coin marker stands and coins fly to
    PointCoint* pointCoint = nullptr;       // the marker while the gate is shown
    int indexGate = 0;                      // its place in landOwen's gates
    LandControl* landOwen = nullptr;
    LandControl* landOpen = nullptr;        // set in the map scene
    GateData* gateData = nullptr;           // its record in the map data
    platform::Node* canvas = nullptr;       // the choice panel
    std::vector<std::function<void()>> OnTriggerGate;  // fired when it opens its land
    ScreenAds ads;

    // Shown while the land it opens is closed; showing takes the gate's record.
    void ActiveGate(bool value);
    void SpawnPointCoin();
    // "BtnPayCoin".
    void NotWatch();
    // "BtnWatchVideo".
    void Watch();
    // What the video's end brings: with the reward the gate opens and hands back
    // what was fed into it.
    void OnWatchRewarded(bool rewarded);
    virtual void TriggerGate();
    // The gate is paid: it goes, its land is marked open, the map is saved and
    // the land is revealed.
    void OpenGateLand();

    // The panel's look and its two buttons, under `canvas`.
    static void BuildPanel(platform::Node& canvas, Gate& gate);

    void OnTriggerEnter(platform::Node& other) override;
    void OnTriggerExit(platform::Node& other) override;
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::World; }
};

}  // namespace game
