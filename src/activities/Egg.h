#pragma once

#include "data/AreaData.h"
#include "platform/scene/Behaviour.h"

namespace game {

class LandControl;

// An egg spot of a land, with its trigger volume. So far it keeps the table and
// whether it was claimed, and hides its model once claimed; claiming and hatching
// come with the eggs.
class Egg : public platform::Behaviour {
public:
    AreaData dataEgg;               // the land's egg table; its first species hatches
    LandControl* landOwen = nullptr;
    int eggActive = 4;
    bool claimed = false;

    // Prepares the spot at map start.
    void CheckEgg(LandControl* landControl, bool claim);
    // The HUD's claim button took it: out of the world for good.
    void Claim();
    // The notice shown instead of a claim button while the egg slot is full.
    void ShowPopCanvas() {}
};

}  // namespace game
