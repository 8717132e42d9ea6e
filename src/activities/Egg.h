#pragma once

#include "data/AreaData.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace platform {
class Node;
}

namespace game {

class LandControl;

// An egg spot of a land, with its trigger volume. The hero claims the egg from the
// HUD's claim button; from then on the spot stays empty for good (the map record
// keeps the claim), and the egg waits in the HUD's egg slot.
class Egg : public platform::Behaviour {
public:
    // Full size of the "already carrying an egg" notice. The notice is a world-space
    // panel sized in canvas units, so its normal scale is 1.
    static constexpr float PopScale = 1.0f;
    static constexpr float PopSeconds = 0.3f;  // the notice grows and shrinks this long

    AreaData dataEgg;  // the land's egg table; its first species hatches
    LandControl* landOwen = nullptr;
    int eggActive = 4;  // which egg model the spot shows
    platform::Node* canvasPop = nullptr;  // the notice above the egg

    // Prepares the spot at map start: the egg lies there unless `claim`.
    void CheckEgg(LandControl* landControl, bool claim);
    // Takes the egg out of the world and saves the claim in the map record.
    void Claim();
    // Grows the notice that an egg is already being carried.
    void ShowPopCanvas();

    // Whether the land's record says the egg was claimed.
    bool Claimed() const;
    const std::vector<platform::Node*>& EggModels() const { return allEggModel; }

    void OnTriggerEnter(platform::Node& other) override;
    void OnTriggerExit(platform::Node& other) override;

private:
    void BuildModels();
    void BuildPopCanvas();

    std::vector<platform::Node*> allEggModel;  // model i shows when i == eggActive
    platform::Node* popPanel = nullptr;        // the part of the notice that grows
    platform::TweenHandle t;
};

}  // namespace game
