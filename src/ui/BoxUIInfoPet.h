#pragma once

#include "platform/scene/Behaviour.h"

namespace game {

class HealthBar;
class Pet;

// One squad box of the HUD. So far which slot it shows, which pet is in it, its
// health bar and whether it shows the pet as beaten; the icon, frame and evolve
// button come with the HUD.
class BoxUIInfoPet : public platform::Behaviour {
public:
    int indexSquad = 0;  // the squad slot this box shows
    Pet* pet = nullptr;
    HealthBar* healthBar = nullptr;  // may be unset: a box without a bar
    bool deadX = false;              // the cross over a beaten pet's icon is shown

    // Shows `mPet`: its health from its record, and whether it is beaten.
    void UpdateInfo(Pet* mPet);
    void CheckDead();
    // The evolve tutorial's check; it comes with the tutorial.
    void CheckTutorial() {}
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
