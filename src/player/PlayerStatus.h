#pragma once

#include <cstdint>

namespace game {

// What the hero is doing. Outside FreeTime he is busy: he does not walk and
// nothing that needs his attention starts.
enum class PlayerStatus : int32_t {
    FreeTime = 0,
    TamePet = 1,
    OpenTreasure = 2,
    Fishing = 3,
    Battle = 4,  // not set by any part of the game
    UIShow = 5,
};

}  // namespace game
