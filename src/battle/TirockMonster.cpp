#include "battle/TirockMonster.h"

#include "data/MonsterData.h"

namespace game {

void TirockMonster::DealDamage() {
    if (dead || monsterTarget == nullptr || dataMonster == nullptr) return;
    if (dataMonster->RangeAttack(false) == RangeAttack::Ranged) {
        SpawnBullet();
        return;
    }
    CloseCombatHit(dataMonster->DoubleAttack(evolve) ? atk * 0.5f : atk);
}

void TirockMonster::SpawnBullet() {
    const float damage = atk * 0.5f;
    ShootBullet(BulletTemplate(evolve), posSpawnBullet, damage);
    if (evolve) ShootBullet(BulletTemplate(evolve), posSpawn2, damage);
}

}  // namespace game
