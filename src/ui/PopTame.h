#pragma once

#include "platform/scene/Behaviour.h"

namespace game {

class MonsterData;

// The taming popup. So far it does what the first taming offers: the new monster
// goes straight into the first free squad slot. With no screen to show yet, and so
// no button to close it, it closes itself a frame later and gives the hero back;
// the buttons, the evolve offer and the collection choice come with the taming
// screens.
class PopTame : public platform::Behaviour {
public:
    MonsterData* monsterTame = nullptr;  // the species presented
    bool shown = false;

    void ShowTame(MonsterData& monsterData, bool hasStarFall);
    bool HasSlotEmpty() const;
    void FirstAddToTeam();
    // The close button.
    void Hide();

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
