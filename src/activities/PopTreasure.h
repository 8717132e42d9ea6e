#pragma once

#include "core/GameEvent.h"
#include "ui/ControlUI.h"

namespace game {

class TreasureBox;

// The treasure popup. So far the box being opened and its three reward events,
// which the game's bonuses subscribe to; the popup itself comes with the
// treasure boxes.
class PopTreasure : public ControlUI {
public:
    PopTreasure() { menuPopup = MenuPopup::Treasure; }

    static inline GameEvent<> OnClaimTreasureBoxCoin;
    static inline GameEvent<> OnClaimTreasureBoxSpeed;
    static inline GameEvent<> OnClaimTreasureBoxDmg;

    TreasureBox* treasureBox = nullptr;  // set by the hero when he opens one

};

}  // namespace game
