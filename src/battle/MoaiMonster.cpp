/*
 * Turns each ranged attack into two bullets: an attack of 60 gives 30 each evolved, otherwise 10.
 */
#include "battle/MoaiMonster.h"

namespace game {

void MoaiMonster::DealDamage() { DeliverAttack(false, evolve); }

void MoaiMonster::SpawnBullet() {
    const float damage = evolve ? atk * 0.5f : atk / 6.0f;
    ShootBullet(BulletTemplate(evolve), posSpawnBullet, damage);
    ShootBullet(BulletTemplate(evolve), posSpawn2, damage);
}

}  // namespace game
