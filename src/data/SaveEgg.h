#pragma once

#include "data/AreaData.h"

#include <optional>

namespace game {

// The egg timer of the gameplay screen.
struct SaveEgg {
    std::optional<AreaData> areaData;  // the spawn table of the egg being hatched
    bool hasEgg = false;
    bool canOpen = false;
    bool coolDown = false;
    int idEgg = 0;
    float timeClaim = 0.0f;  // seconds left
};

}  // namespace game
