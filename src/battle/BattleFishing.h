#pragma once

#include "battle/BattleArea.h"
#include "data/AreaData.h"

namespace game {

// A land's fishing area: filled by a successful fishing, never refilled.
class BattleFishing : public BattleArea {
public:
    AreaData fishedTable;  // what the last fishing caught; areaData points here

protected:
    void Respawn() override {}
};

}  // namespace game
