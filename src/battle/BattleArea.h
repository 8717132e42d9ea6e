#pragma once

#include "battle/StatusBattle.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace platform {
class Collider;
}

namespace game {

struct AreaData;
class MonsterControl;
class PlayerCombat;

// A place on a land that holds one group of wild monsters, with a trigger volume
// around its centre (its node's position).
//
// So far it is the area as the map lays it out: centre, trigger volume, spawn
// table and the preparation a land asks of it. Spawning, battles and clears come
// with the battle code.
class BattleArea : public platform::Behaviour {
public:
    PlayerCombat* playerCombat = nullptr;
    std::vector<MonsterControl*> monsterInArea;
    bool isFight = false;
    bool hasTreasuaBox = false;
    platform::Collider* sCollider = nullptr;  // the trigger volume
    StatusBattle statusBattle = StatusBattle::None;
    AreaData* areaData = nullptr;             // the spawn table, given by the map
    float radius = 3.5f;                      // of the trigger volume, world units

    // Prepares the area before its first group.
    void OnShow();
    virtual void SpawnMonster(bool hasSmoke);
    virtual void OnBattle() {}
    void ExitBattle() {}

    float TimeRespawn() const { return timeRespawn; }
    float timeBaseRespawn = 30.0f;  // seconds from a clear to the next group

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::Combat; }

protected:
    virtual void Respawn() {}

    std::vector<MonsterControl*> monsterWaitTame;
    float timeRespawn = 5.0f;
    int totalCoinFall = 0;
};

}  // namespace game
