/*
 * Splits the attack into bullets of half strength, so an evolved pair adds up to the full attack.
 */
#include "battle/TirockMonster.h"

namespace game {

void TirockMonster::DealDamage() { DeliverAttack(false, evolve); }

void TirockMonster::SpawnBullet() {
    const float damage = atk * 0.5f;
    ShootBullet(BulletTemplate(evolve), posSpawnBullet, damage);
    if (evolve) ShootBullet(BulletTemplate(evolve), posSpawn2, damage);
}

}  // namespace game
