#pragma once

#include "ui/ControlUI.h"

namespace game {

class MonsterData;

// The taming popup. So far it does what the first taming offers: the new monster
// goes straight into the first free squad slot. With no screen to show yet, and so
// no button to close it, it closes itself a frame later and gives the hero back;
// the buttons, the evolve offer and the collection choice come with the taming
// screens.
class PopTame : public ControlUI {
public:
    PopTame() { menuPopup = MenuPopup::Tame; }

    MonsterData* monsterTame = nullptr;  // the species presented
    bool shown = false;

    void ShowTame(MonsterData& monsterData, bool hasStarFall);
    bool HasSlotEmpty() const;
    void FirstAddToTeam();
    // The close button.
    void Hide();

};

}  // namespace game
