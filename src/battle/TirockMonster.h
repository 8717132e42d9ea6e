#pragma once

#include "battle/EnemyMonster.h"

namespace game {

// A wild monster that fires one bullet of half its attack, and once evolved a second
// one of the same from posSpawn2.
// Its first stage decides whether it shoots; its own stage decides the double
// attack and the bullet.
class TirockMonster : public EnemyMonster {
public:
    platform::Node* posSpawn2 = nullptr;  // start of the second bullet

    void DealDamage() override;
    void SpawnBullet() override;
};

}  // namespace game
