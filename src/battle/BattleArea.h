#pragma once

#include "battle/StatusBattle.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/BehaviourRef.h"

#include <vector>

namespace platform {
class Collider;
}

namespace game {

struct AreaData;
class EnemyMonster;
class MapController;
class MonsterControl;
class MonsterData;
class PlayerCombat;

// A place on a land that holds one group of wild monsters, with a trigger volume
// around its centre (its node's position). It spawns the group from its spawn
// table, ticks it, hands out opponents, decides when the group is beaten and
// spawns a new one a fixed time after each clear. A normal group fights the
// hero's pets as soon as he walks in; a rare monster is only offered.
//
// Opponents are drawn at random: any living pet for a monster, any living
// monster for a pet; distance plays no part.
class BattleArea : public platform::Behaviour {
public:
    static constexpr float SpawnSpread = 1.5f;       // world units around the centre
    static constexpr float EvolvedScale = 1.8f;
    static constexpr float RareScale = 2.0f;
    // Seconds a rare monster that nobody takes on stays before another group comes:
    // it is fought only after a video, and a player who watches none must not see
    // his areas turn rare one by one and stay so for good.
    static constexpr float RareStayTime = 120.0f;
    static constexpr float EvolvedChance = 0.15f;

    PlayerCombat* playerCombat = nullptr;        // the hero's, while he takes part here
    std::vector<MonsterControl*> monsterInArea;  // the current group, beaten members included
    bool isFight = false;                        // a battle (or a rare offer) is under way
    bool hasTreasuaBox = false;                  // the last clear's box is still closed
    platform::Collider* sCollider = nullptr;     // the trigger volume
    StatusBattle statusBattle = StatusBattle::None;
    AreaData* areaData = nullptr;                // the spawn table, given by the map
    float radius = 3.5f;                         // of the trigger volume, world units
    float timeBaseRespawn = 30.0f;               // seconds from a clear to the next group

    // Prepares the area before its first group.
    void OnShow();
    virtual void SpawnMonster(bool hasSmoke);
    virtual void OnBattle();
    // After each death, with the beaten monster and the coins it dropped.
    virtual void CheckClearBattle(MonsterControl* monsterLast, int coinFall);

    std::vector<MonsterControl*>& MonsterAlive();
    void AddMonsterWaitTame(MonsterControl* m);
    void RemoveMonsterWaitTame(MonsterControl* m);
    void ExitBattle();
    void SetTargetToMonster(MonsterControl* monster);
    void SetTargetAll();

    float TimeRespawn() const { return timeRespawn; }
    float RareLeft() const { return rareLeft; }
    int TotalCoinFall() const { return totalCoinFall; }
    const std::vector<MonsterControl*>& MonsterWaitTame() const { return monsterWaitTame; }

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::Combat; }
    void Update(float dt) override;
    void OnTriggerEnter(platform::Node& other) override;
    void OnTriggerExit(platform::Node& other) override;

protected:
    virtual void Respawn();

    // One wild monster of `species` at a spread point, scaled and displayed.
    EnemyMonster* SpawnOne(MonsterData& species, bool evolved, float scale);
    platform::Vector3 SpawnPoint();
    void SetTrigger(bool value);
    // The group is gone: the volume closes and the pets go back to the hero.
    void CloseBattle();

    std::vector<MonsterControl*> monstersAlive;
    std::vector<MonsterControl*> monsterWaitTame;
    float timeRespawn = 5.0f;  // seconds left until the next group
    float rareLeft = 0.0f;     // seconds the present rare group still stays unfought
    int totalCoinFall = 0;     // coins dropped by the current group so far

private:
    void SpawnRare(bool hasSmoke);
    // Forgets listed monsters that the pool has since handed to another area.
    void DropStrays();
    void RareLeaves();

    std::vector<MonsterControl*> ticking;  // the frame's copy of a list being ticked
    bool MapUnloading() const;
    // The map this area stands in, found once: every area ticks every frame.
    mutable platform::BehaviourRef<MapController> map;
};

}  // namespace game
