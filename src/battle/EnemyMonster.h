#pragma once

#include "battle/MonsterControl.h"
#include "platform/pool/Template.h"
#include "platform/scene/BehaviourRef.h"

namespace platform {
struct AnimatorController;
}

namespace game {

class BattleArea;
class TamePointer;

// A wild monster of a battle area. It wanders around the area's centre until the
// hero's pets come to fight, then picks a pet, walks to it and attacks; when the
// fight ends it wanders again and heals. Beaten, it drops coins, gives the squad
// experience and tells its area; a species the player does not own yet lies down
// for up to 60 s to be tamed.
class EnemyMonster : public MonsterControl {
public:
    static inline const std::string Fall = "Fall";       // trigger: lies down beaten
    static inline const std::string FirstMapName = "World 1";
    static constexpr float WaitTameTime = 60.0f;          // seconds to tame a beaten monster
    static constexpr float TameDistance = 3.0f;           // world units from the hero's body
    static constexpr float WanderSpeed = 1.5f;
    static constexpr float FightSpeed = 3.0f;
    static constexpr float WanderStoppingDistance = 0.1f;
    static constexpr float RangedStoppingDistance = 5.0f;  // not scaled by the monster's size
    static constexpr float CloseStoppingDistance = 1.2f;
    static constexpr float DisplayRaise = 0.7f;            // world units above the scaled half height
    static constexpr float FirstMapFactor = 0.75f;         // the first map's monsters are weaker
    static constexpr float FallTime = 0.3f;                // seconds to lie down when beaten

    platform::BehaviourRef<BattleArea> battleArea;  // its area lives in the map scene
    TamePointer* tamePointer = nullptr;  // the marker over it while it waits to be tamed
    float wanderTimer = 2.5f;            // seconds between two wandering goals
    float wanderRadius = 1.5f;           // world units around the area's centre
    bool rare = false;
    bool evolve = false;
    platform::Vector3 posMoveRandom;     // the current wandering goal

    // Template preparation: the navigation agent (speed 2, turning 1800°/s, medium
    // avoidance, radius 0.2, height 1), the animator with the stage's controller,
    // and the species' numbers.
    void CreatePrefab(bool evolve, const platform::AnimatorController& controller);
    // Attaches a fresh overhead display from the monster display pool.
    void CreateInfoMonster(const platform::Template& infoPrefab);
    // Starts a normal monster: evolve, rare and levelMonster are set by the area.
    void OnSpawn(BattleArea* battle);
    void SetPowerRare(float atkRare, float hpRare, int level);
    void OnSpawnRare(BattleArea* battle);
    // Its map is going away: it forgets its area and opponent, and a species that
    // waited to be tamed through it can be tamed (and labelled new) again.
    void LeaveMap();

    bool Tamed() const { return _tamed; }
    float TimeWaitTame() const { return timeWaitTame; }
    float WanderClock() const { return timer; }
    // The first map's monsters are weaker: the loaded map's node is named "World 1".
    static bool OnFirstMap();
    // The coins a beaten monster drops.
    static int CoinFall(float rateCoinUp, bool rare, bool evolve, int levelMonster);

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::Combat; }
    void OnEnable() override;
    void UpdateLoop() override;
    void TakeDamage(float amount) override;
    void Healling(std::function<void(float)> healingUpdate) override;
    bool MonsterMaxHp() override;
    void DealDamage() override;
    void SpawnBullet() override;
    void OnFight(MonsterControl* monster) override;
    void ExitBattle() override;
    void SetLevel(int level) override;
    bool BelongsElsewhere(const BattleArea& area) const override;

protected:
    // The bullet of a stage.
    const platform::Template* BulletTemplate(bool stage) const;

private:
    void StartWandering(BattleArea* battle);
    void FindNew();
    void WaitTame();
    void ShowPowerDisplay();

    bool _tamed = false;
    float timer = 0.0f;  // seconds since the current wandering goal was chosen
    float timeWaitTame = WaitTameTime;
};

}  // namespace game
