#pragma once

#include <cstdint>

namespace game {

// The full screens; exactly one is visible at a time. LoadScene names the fade
// overlay, which screen switching leaves alone.
enum class MenuUI : int32_t {
    None = 0,
    Home = 1,
    GamePlay = 2,
    Inventory = 3,
    Evolve = 4,
    Revive = 5,
    ChoiceMap = 6,
    Fishing = 7,
    LoadScene = 8,
    Loading = 9,
};

}  // namespace game
