/*
 * Splits a pet's shot into two bullets, both aimed at its current opponent.
 */
#include "battle/MoaiPet.h"

namespace game {

void MoaiPet::SpawnBullet() {
    const float damage = Evolved() ? atk * 0.5f : atk / 6.0f;
    ShootBullet(BulletTemplate(), posSpawnBullet, damage);
    ShootBullet(BulletTemplate(), posSpawn2, damage);
}

}  // namespace game
