#pragma once

#include "data/NullableList.h"

namespace game {

// The squad slots, slot i at index i.
struct SaveSquad {
    NullableList<int> idMonster;  // idPet of each slot, -1 = empty
    NullableList<bool> unlock;
};

}  // namespace game
