#include "game/Game.h"

namespace game {

Game::Game() = default;

}  // namespace game
