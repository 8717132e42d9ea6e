#include "battle/BattleArea.h"

namespace game {

void BattleArea::OnShow() {
    monsterInArea.clear();
    monsterWaitTame.clear();
    hasTreasuaBox = false;
    totalCoinFall = 0;
    timeRespawn = timeBaseRespawn;
}

void BattleArea::SpawnMonster(bool /*hasSmoke*/) {}

}  // namespace game
