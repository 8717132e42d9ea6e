#pragma once

#include <cstdint>

namespace game {

// Which context button of the HUD is visible.
enum class ButtonGamePlay : int32_t {
    None = 0,
    FightRare = 1,
    Fishing = 2,
    Egg = 3,
    Drive = 4,
};

}  // namespace game
