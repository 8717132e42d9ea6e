#pragma once

#include "data/NullableList.h"

namespace game {

// A spawn table: which species, how many and at which levels (shown levels, from 1).
struct AreaData {
    NullableList<int> number;     // possible monster counts
    NullableList<int> idMonster;  // possible species, catalogue indexes from 0
    NullableList<int> level;      // possible levels as shown to the player, from 1
};

}  // namespace game
