#pragma once

#include "core/GameEvent.h"
#include "platform/scene/Behaviour.h"

namespace game {

class TreasureBox;

// The treasure popup. So far the box being opened and its three reward events,
// which the game's bonuses subscribe to; the popup itself comes with the
// treasure boxes.
class PopTreasure : public platform::Behaviour {
public:
    static inline GameEvent<> OnClaimTreasureBoxCoin;
    static inline GameEvent<> OnClaimTreasureBoxSpeed;
    static inline GameEvent<> OnClaimTreasureBoxDmg;

    TreasureBox* treasureBox = nullptr;  // set by the hero when he opens one

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
