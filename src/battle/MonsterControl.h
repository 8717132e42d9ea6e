#pragma once

#include "battle/StatePet.h"
#include "platform/math/Vector3.h"
#include "platform/pool/Template.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/NameTable.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Animator;
struct AnimatorController;
class Model;
class NavAgent;
class Node;
class Pool;
}  // namespace platform

namespace game {

class BattleArea;
class InfoMonsterUI;
class MonsterData;

// Every monster that walks the world: the hero's pets and the wild monsters of the
// battle areas. It holds the species, the combat numbers, the behaviour state, the
// opponent and what it walks to, and supplies what both kinds share: walking with a
// callback on arrival, turning, the attack cadence, close-combat hits and bullets,
// the death list, healing to full and relocation on a new map.
//
// Monsters do not tick themselves: their owner calls UpdateLoop once per frame (the
// hero's combat for pets, a battle area for its wild monsters).
class MonsterControl : public platform::Behaviour {
public:
    static inline const std::string Move = "Move";            // bool: walked in the last step
    static inline const platform::NameId MoveParameter = platform::NameTable::Intern(Move);
    static inline const std::string AttackState = "Attack";
    static inline const std::string IdleState = "Idle";
    static inline const std::string HitEvent = "DealDamage";  // the attack's hit moment
    static constexpr float HealStepTime = 0.2f;               // seconds between healing steps
    static constexpr float FirstAttackDelay = 0.2f;           // seconds within reach before the first attack
    static constexpr float HitEffectHeight = 0.5f;            // world units

    MonsterData* dataMonster = nullptr;       // the species record
    platform::Node* targetAttack = nullptr;   // what it walks to or turns toward
    MonsterControl* monsterTarget = nullptr;  // the current opponent
    platform::Model* meshRender = nullptr;    // its bounds place the overhead display
    platform::Animator* animator = nullptr;
    InfoMonsterUI* barInfoMonster = nullptr;  // the overhead display
    platform::NavAgent* navMeshAgent = nullptr;
    platform::Node* posSpawnBullet = nullptr;  // where bullets start
    bool dead = false;
    int levelMonster = 0;         // from 0; shown plus 1
    float atk = 0.0f;             // the damage of one hit
    float health = 0.0f;
    float delayFight = 1.5f;      // seconds until the next attack may start
    float delayFightBase = 1.5f;  // seconds between attacks
    StatePet statePet = StatePet::None;
    // Opponents put their target re-choice here; called once at death, then emptied.
    std::vector<std::function<void()>> onDead;
    platform::RoutineHandle corHealing;

    virtual void UpdateLoop() {}
    virtual void TakeDamage(float amount);
    // One walking step toward posMove; `stopping` runs in each step spent within reach.
    virtual void MoveTarget(platform::Vector3 posMove, const std::function<void()>& stopping);
    // Starts the attack animation; its hit moment calls DealDamage.
    virtual void Attack();
    // Heals to full; `healingUpdate` receives each new health.
    virtual void Healling(std::function<void(float)> /*healingUpdate*/) {}
    virtual bool MonsterMaxHp() { return true; }
    // Delivers the current attack. Only the attack animation calls it.
    virtual void DealDamage();
    virtual void SpawnBullet() {}
    // Fights `monster`; none means nobody is left, and the monster leaves the fight.
    virtual void OnFight(MonsterControl* /*monster*/) {}
    virtual void ExitBattle() {}
    virtual void SetLevel(int level);
    // Listed in `area`'s group but handed to another area's since (a wild monster
    // the pool gave out again); a pet never is.
    virtual bool BelongsElsewhere(const BattleArea& /*area*/) const { return false; }

    // One turning step toward targetAttack.
    void FaceTarget();
    void SetSpeed(float speed);
    // Hides the health bar and stops a running heal.
    void StopHealing();
    void HideTextNew();
    void ShowTextNew();
    // Puts the monster at `pos` of a newly loaded map; its agent rests 0.2 s first.
    void PetOnNewMap(platform::Vector3 pos);

    bool IsMoving() const { return isMove; }
    float BaseAtk() const { return baseAtk; }
    float BaseHealth() const { return baseHealth; }

    void Awake() override;

protected:
    // A species whose model is too tall or too odd for the bounds rule gets a fixed
    // height for its overhead display, pet or wild.
    static constexpr int FixedDisplaySpecies = 55;
    static constexpr float DisplayScale = 0.01f;  // the overhead display's scale beside an unscaled monster

    // Finds the agent, animator and renderer on the node when they are not set,
    // and binds the attack's hit moment to DealDamage.
    void BindParts();
    // The template preparation both kinds share: a new navigation agent (turning
    // 1800°/s, medium avoidance, radius 0.2, height 1), a new animator running
    // `controller`, the species' numbers, turning rate 5 and 1.5 s between attacks.
    // The kind gives the returned agent its own speed.
    platform::NavAgent& PrepareTemplate(const platform::AnimatorController& controller);
    // The attack cadence, the arrival callback of a fighter's walking step: turn to
    // the opponent, and start an attack every `delayFightBase` seconds within reach.
    void Fight();
    // Entering a fight, alike for both kinds: the health bar shows, the monster
    // walks to `opponent` and watches for its death (`onOpponentDead` then picks
    // anew), and the first attack waits FirstAttackDelay within reach.
    void EngageOpponent(MonsterControl& opponent, std::function<void()> onOpponentDead);
    // The delivery every kind's DealDamage makes, nothing while dead or without an
    // opponent: a bullet when the species shoots at `rangeStage`, otherwise a blow,
    // split in half when it attacks twice at `doubleStage`. The kinds differ only in
    // the stages they ask about.
    void DeliverAttack(bool rangeStage, bool doubleStage);
    // A blow at the opponent: the hit effect halfway between the two, then the damage.
    void CloseCombatHit(float damage);
    // A bullet of `bullet` from `from` at the opponent, carrying `damage`.
    void ShootBullet(const platform::Template* bullet, platform::Node* from, float damage);
    // Calls and empties onDead; a callback may add to a fresh list meanwhile.
    void CallOnDead();
    // The healing pattern: show the bar, then steps of a tenth of `maximum` every
    // 0.2 s. `read` and `write` reach where the kind keeps its health.
    void StartHealing(float maximum, std::function<float()> read, std::function<void(float)> write,
                      std::function<void(float)> healingUpdate, bool animateLast);
    // The hit effect's place between the monster and its opponent.
    platform::Vector3 HitPoint() const;
    float Delta() const;

    float baseAtk = 0.0f;
    float baseHealth = 0.0f;
    float speedRotation = 5.0f;
    bool isMove = false;      // it walked in its last step; drives "Move"
    bool relocating = false;  // PetOnNewMap's rest: walking steps leave the agent off

private:
    // The places FaceTarget last found needed no turn from: the opponent's node
    // and the world versions of both. While none has changed, neither has its answer.
    struct Faced {
        uint64_t target = 0;
        uint64_t targetVersion = 0;
        uint64_t ownVersion = 0;
        bool operator==(const Faced&) const = default;
    };
    std::optional<Faced> faced;

    platform::Routine IeHealing(float maximum, std::function<float()> read, std::function<void(float)> write,
                                std::function<void(float)> healingUpdate, bool animateLast);
};

}  // namespace game
