/*
 * Fills the manager's pool pointers when it awakes, taking each pool from the scene by name or
 * creating it there, and keeps a static pointer to the manager constructed last.
 */
#include "core/PoolManager.h"

#include "platform/pool/Pool.h"
#include "platform/scene/Scene.h"

namespace game {

PoolManager* PoolManager::ins = nullptr;

PoolManager::PoolManager() { ins = this; }

PoolManager::~PoolManager() {
    // An older manager destroyed after a newer one was built must not clear the newer one's
    // pointer.
    if (ins == this) ins = nullptr;
}

void PoolManager::Awake() {
    platform::Scene& scene = GetScene();
    // A second manager in the same scene shares the pools rather than doubling them.
    auto pool = [&](const char* name) {
        platform::Pool* existing = scene.FindPool(name);
        return existing ? existing : &scene.CreatePool(name);
    };
    poolPointCoin = pool("poolPointCoin");
    poolCoin = pool("poolCoin");
    poolInfoMonster = pool("poolInfoMonster");
    poolInfoPet = pool("poolInfoPet");
    poolMonsterEnemy = pool("poolMonsterEnemy");
    poolPet = pool("poolPet");
    modelTame = pool("modelTame");
    effect = pool("effect");
}

}  // namespace game
