#pragma once

#include <cstdint>

namespace game {

// The behaviour state of any monster, pet or wild.
enum class StatePet : int32_t {
    None = 0,       // no behaviour runs yet
    RunFollow = 1,  // a pet following the hero
    Fight = 2,      // walking to its opponent and attacking it
    Dead = 3,
    RunAround = 4,  // a wild monster wandering around its battle area
    Tame = 5,       // a beaten wild monster waiting to be tamed
};

}  // namespace game
