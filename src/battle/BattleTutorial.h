#pragma once

#include "battle/BattleArea.h"

namespace game {

class TutorialLand;

// The tutorial's first battle, on the tutorial land: always a small first-stage
// group at the lowest level, spawned at each map start until the battle step of
// the tutorial has ended; its clear ends that step and shows the land's gates.
class BattleTutorial : public BattleArea {
public:
    TutorialLand* tutorialLand = nullptr;

    void SpawnMonster(bool hasSmoke) override;
    void OnBattle() override;
    void CheckClearBattle(MonsterControl* monsterLast, int coinFall) override;

protected:
    void Respawn() override {}
};

}  // namespace game
