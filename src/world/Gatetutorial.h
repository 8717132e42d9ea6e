#pragma once

#include "world/Gate.h"

namespace game {

// The gate of the tutorial land; starting to pay it ends the tutorial's unlock
// step, whether or not the price is met.
class Gatetutorial : public Gate {
public:
    void TriggerGate() override;
};

}  // namespace game
