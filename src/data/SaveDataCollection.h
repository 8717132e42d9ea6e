#pragma once

#include "data/NullableList.h"

namespace game {

// Collection progress, species i at index i; all lists have the collection's length.
struct SaveDataCollection {
    NullableList<bool> unlock;
    NullableList<bool> rareUp;
    NullableList<bool> evolve;
    NullableList<int> levelMonster;
    NullableList<int> evolveAmountCurrent;
    NullableList<int> expCurrent;
    NullableList<float> hpCurrent;
};

}  // namespace game
