#pragma once

#include <cstdint>

namespace game {

// The game-wide mode, changed only through GameController::SetGameState.
enum class GameState : int32_t {
    None = 0,      // free play: the joystick works, the HUD is free
    OnBattle = 1,  // a rare fight runs; the hero still walks
    UIShow = 2,    // a screen or popup has the player's attention; no joystick
    Dead = 3,      // not set by any part of the game
    Tutorial = 4,  // a tutorial overlay holds the screen until its screen closes
};

}  // namespace game
