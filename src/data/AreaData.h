#pragma once

#include "data/NullableList.h"

namespace platform {
class Random;
}

namespace game {

// A spawn table: which species, how many and at which levels (shown levels, from 1).
struct AreaData {
    NullableList<int> number;     // possible monster counts
    NullableList<int> idMonster;  // possible species, catalogue indexes from 0
    NullableList<int> level;      // possible levels as shown to the player, from 1

    // A species from the table. An empty table gives species 0; an entry outside the
    // catalogue gives a random species instead.
    int IdMonsterRandom(int catalogueSize, platform::Random& random) const;
    // 1 for an empty table, else one of its entries.
    int NumberRandom(platform::Random& random) const;
    int LevelRandom(platform::Random& random) const;
    // The largest entry; 0 for an empty table (a rare draw then uses count 0, level -1).
    int MaxNumber() const;
    int MaxLevel() const;
};

}  // namespace game
