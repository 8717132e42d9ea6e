#pragma once

#include <cstdint>

namespace game {

// The popups; at most one is visible at a time.
enum class MenuPopup : int32_t {
    None = 0,
    Tame = 1,
    Treasure = 2,
    Egg = 3,
    EggOpen = 4,
    Evolve = 5,
};

}  // namespace game
