/*
 * Shoots at half attack per bullet: with atk 40, 20, or 20 twice once evolved.
 */
#include "battle/TirockPet.h"

namespace game {

void TirockPet::SpawnBullet() {
    const float damage = atk * 0.5f;
    ShootBullet(BulletTemplate(), posSpawnBullet, damage);
    if (Evolved()) ShootBullet(BulletTemplate(), posSpawn2, damage);
}

}  // namespace game
