#pragma once

#include "data/NullableList.h"

namespace game {

// Owned flags of the catalogue, species i at index i.
struct SaveDataMonster {
    NullableList<bool> haveOwned;
};

}  // namespace game
