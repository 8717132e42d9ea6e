/*
 * Moves a pooled shot towards its target each frame, then deals the damage once and returns the
 * bullet to the pool. Without a target, Update does nothing.
 */
#include "battle/BulletMonster.h"

#include "battle/MonsterControl.h"
#include "core/PoolManager.h"
#include "platform/pool/Pool.h"
#include "platform/scene/Node.h"

namespace game {

using platform::Vector3;

void BulletMonster::OnShot() {
    // Every shot, not only a bullet's first: a reused bullet whose target runs off
    // must go back too.
    if (PoolManager::ins != nullptr && PoolManager::ins->effect != nullptr) {
        PoolManager::ins->effect->Despawn(&GetNode(), LifeTime);
    }
}

void BulletMonster::Update(float dt) {
    if (target == nullptr) return;
    platform::Node& node = GetNode();
    const Vector3 goal = target->GetNode().Position();
    if (Vector3::Distance(goal, node.Position()) > distanceStop) {
        // At speed 5, a frame of 0.02 s moves it 0.1 units; the hit is tested again next frame.
        node.SetPosition(Vector3::MoveTowards(node.Position(), goal, speed * dt));
        return;
    }
    platform::Pool* pool = PoolManager::ins != nullptr ? PoolManager::ins->effect : nullptr;
    if (explo != nullptr && pool != nullptr) pool->Despawn(pool->Spawn(*explo, node.Position()), ImpactTime);
    MonsterControl* hit = target;
    // Cleared before the damage, so this shot cannot hit twice.
    target = nullptr;
    hit->TakeDamage(atk);
    if (pool != nullptr) pool->Despawn(&node);
}

}  // namespace game
