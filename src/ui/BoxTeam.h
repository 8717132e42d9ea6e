#pragma once

#include "ui/BoxPet.h"

namespace game {

// The box of one squad slot on the inventory screen.
class BoxTeam : public BoxPet {
public:
    int idSquad = 0;  // its slot, set by MyTeam::UpdateTeam

    // Puts the monster picked from the collection into this slot.
    void SelectPet() override;
    // The unlock button of a locked slot that may be opened: slides in the unlock panel.
    void ClickUnlock();
    // Opens this box's slot, empty, and saves the squad.
    void Unlock();

private:
    // The box of a slot just opened: no lock, no monster.
    void ShowOpenEmpty();
};

}  // namespace game
