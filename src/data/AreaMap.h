#pragma once

#include "data/GroupMap.h"

#include <vector>

namespace game {

class MonsterData;

// The species of one map group, in catalogue order, for the collection screens.
// The entries point into GameManager's catalogue.
struct AreaMap {
    GroupMap areaName = GroupMap::None;
    std::vector<MonsterData*> monsterOwenByMap;
};

}  // namespace game
