#pragma once

#include "battle/MonsterControl.h"

namespace game {

class TamePointer;

// A wild monster of a battle area. So far only what the hero's taming needs: the
// taming marker over it while it waits; wandering, fighting and dying come with
// the battle code.
class EnemyMonster : public MonsterControl {
public:
    TamePointer* tamePointer = nullptr;
    bool rare = false;
    bool evolve = false;
};

}  // namespace game
