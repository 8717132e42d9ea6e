#pragma once

#include "platform/scene/Behaviour.h"

namespace game {

class Pet;

// One squad box of the HUD. So far only which slot it shows and which pet is in it.
class BoxUIInfoPet : public platform::Behaviour {
public:
    int indexSquad = 0;  // the squad slot this box shows
    Pet* pet = nullptr;

    void UpdateInfo(Pet* mPet) { pet = mPet; }
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
