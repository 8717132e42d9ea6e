#pragma once

namespace game {

struct SaveInfoPlayer {
    int myCoin = 0;    // coins
    int indexMap = 0;  // the current map (GameManager.mapChoice)
};

}  // namespace game
