#pragma once

#include "battle/StatePet.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <vector>

namespace platform {
class Animator;
class NavAgent;
class Node;
}  // namespace platform

namespace game {

class MonsterData;

// Every monster that walks the world. Monsters do not tick themselves: their owner
// (the hero's combat for pets, a battle area for wild ones) calls UpdateLoop.
//
// Only what the world needs so far is here: walking, facing, relocation on a new
// map and the death list. Combat, healing and levels come with the battle code.
class MonsterControl : public platform::Behaviour {
public:
    MonsterData* dataMonster = nullptr;      // the species record
    platform::Node* targetAttack = nullptr;  // what it walks to or faces
    MonsterControl* monsterTarget = nullptr; // the current opponent
    platform::Animator* animator = nullptr;
    platform::NavAgent* navMeshAgent = nullptr;
    bool dead = false;
    int levelMonster = 0;     // from 0; shown plus 1
    float atk = 0.0f;
    float health = 0.0f;
    float delayFight = 1.5f;  // seconds until the next attack may start
    StatePet statePet = StatePet::None;
    std::vector<std::function<void()>> onDead;  // called once at death, then emptied

    virtual void UpdateLoop() {}
    virtual void TakeDamage(float /*amount*/) {}
    // One walking step toward posMove; `stopping` runs in each step spent within reach.
    virtual void MoveTarget(platform::Vector3 posMove, const std::function<void()>& stopping);
    virtual void Healling(std::function<void(float)> /*healingUpdate*/) {}
    virtual bool MonsterMaxHp() { return true; }
    virtual void OnFight(MonsterControl* /*monster*/) {}
    virtual void ExitBattle() {}

    // One turning step toward targetAttack.
    void FaceTarget();
    void SetSpeed(float speed);
    void StopHealing() {}
    // The "new" label of the overhead display (the displays come with the battle code).
    void HideTextNew() {}
    void ShowTextNew() {}
    // Puts the monster at `pos` of a newly loaded map; its agent rests 0.2 s first.
    void PetOnNewMap(platform::Vector3 pos);

    void Awake() override;

protected:
    float speedRotation = 5.0f;
    bool isMove = false;  // it walked in its last step; drives the "Move" parameter
    bool relocating = false;  // PetOnNewMap's rest: walking steps leave the agent off
};

}  // namespace game
