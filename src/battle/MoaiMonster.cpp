#include "battle/MoaiMonster.h"

#include "data/MonsterData.h"

namespace game {

void MoaiMonster::DealDamage() {
    if (dead || monsterTarget == nullptr || dataMonster == nullptr) return;
    if (dataMonster->RangeAttack(false) == RangeAttack::Ranged) {
        SpawnBullet();
        return;
    }
    CloseCombatHit(dataMonster->DoubleAttack(evolve) ? atk * 0.5f : atk);
}

void MoaiMonster::SpawnBullet() {
    const float damage = evolve ? atk * 0.5f : atk / 6.0f;
    ShootBullet(BulletTemplate(evolve), posSpawnBullet, damage);
    ShootBullet(BulletTemplate(evolve), posSpawn2, damage);
}

}  // namespace game
