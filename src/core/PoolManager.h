#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class Pool;
}

namespace game {

// Publishes the game's eight object pools. Nothing in play is created or destroyed
// one by one: monsters, displays, coins, bullets, markers, preview models and effects
// are handed out by these pools and taken back.
class PoolManager : public platform::Behaviour {
public:
    static PoolManager* ins;

    PoolManager();
    ~PoolManager() override;

    void Awake() override;

    platform::Pool* poolPointCoin = nullptr;     // gate coin markers, taming pointers
    platform::Pool* poolCoin = nullptr;          // flying coins, smoke puffs, level-up effects
    platform::Pool* poolInfoMonster = nullptr;   // overhead displays of wild monsters
    platform::Pool* poolInfoPet = nullptr;       // overhead displays of pets
    platform::Pool* poolMonsterEnemy = nullptr;  // wild monsters
    platform::Pool* poolPet = nullptr;           // squad pets
    platform::Pool* modelTame = nullptr;         // 3D preview models
    platform::Pool* effect = nullptr;            // short effects, treasure boxes, bullets, extra sound sources
};

}  // namespace game
