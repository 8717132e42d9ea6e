#pragma once

#include "battle/BattleArea.h"

namespace game {

class TutorialLand;

// The tutorial's first battle, on the tutorial land.
class BattleTutorial : public BattleArea {
public:
    TutorialLand* tutorialLand = nullptr;

protected:
    void Respawn() override {}
};

}  // namespace game
