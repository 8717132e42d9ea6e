#pragma once

#include "battle/EnemyMonster.h"

namespace game {

// A wild monster that fires two bullets at once, from posSpawnBullet and posSpawn2:
// each carries half its attack when evolved and a sixth before.
// Its first stage decides whether it shoots; its own stage decides the double
// attack and the bullet.
class MoaiMonster : public EnemyMonster {
public:
    platform::Node* posSpawn2 = nullptr;  // start of the second bullet

    void DealDamage() override;
    void SpawnBullet() override;
};

}  // namespace game
