#pragma once

#include "platform/scene/Behaviour.h"

namespace game {

class MonsterData;

// The taming popup. So far, with no buttons yet, it does at once what the first
// taming offers: the new monster goes into the first free squad slot, and a frame
// later the popup closes and gives the hero back. Its buttons, the evolve offer
// and the collection choice come with the taming screens.
class PopTame : public platform::Behaviour {
public:
    MonsterData* monsterTame = nullptr;  // the species presented
    bool shown = false;

    void ShowTame(MonsterData& monsterData, bool hasStarFall);
    bool HasSlotEmpty() const;
    void FirstAddToTeam();
    void Hide();

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
