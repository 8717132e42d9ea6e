#pragma once

#include "world/HealthArea.h"

namespace game {

// The healing point of the tutorial land: reaching it ends the healing step.
class HealthAreaTutorial : public HealthArea {
public:
    void TriggerPlayer() override;
};

}  // namespace game
