#pragma once

#include "core/GameEvent.h"

namespace game {

// The treasure popup. So far only its three reward events, which the game's
// bonuses subscribe to; the popup itself comes with the treasure boxes.
class PopTreasure {
public:
    static inline GameEvent<> OnClaimTreasureBoxCoin;
    static inline GameEvent<> OnClaimTreasureBoxSpeed;
    static inline GameEvent<> OnClaimTreasureBoxDmg;
};

}  // namespace game
