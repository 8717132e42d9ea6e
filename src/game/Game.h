#pragma once

namespace game {

// The composition root: builds every manager and owns the frame.
class Game {
public:
    Game();
};

}  // namespace game
