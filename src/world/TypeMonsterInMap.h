#pragma once

#include <vector>

namespace game {

class MonsterControl;

// The live wild monsters of one species in the loaded map.
struct TypeMonsterInMap {
    int idMonster = 0;
    std::vector<MonsterControl*> monsterAlive;
};

}  // namespace game
