#pragma once

#include "core/GameEvent.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/BehaviourRef.h"

#include <vector>

namespace game {

class BattleArea;
class MonsterControl;
class Pet;

// The hero's side of battle. The hero does not fight, his squad's pets do: this
// keeps the squad's pets, ticks the living ones, hands them opponents from the
// area the hero fights in, ends their battles, heals and revives them, runs the
// treasure box's damage boost, and turns a battle in which every pet fell into a
// lost one: the revive screen opens.
class PlayerCombat : public platform::Behaviour {
public:
    static constexpr float TimeUpAtk = 180.0f;     // seconds of the damage boost
    static constexpr float ReviveDelay = 1.0f;     // seconds from the last pet's fall to the revive screen
    static constexpr float BoostShare = 0.5f;      // of the record's attack

    std::vector<MonsterControl*> petInSquad;  // every squad pet of this game, living or dead
    platform::BehaviourRef<BattleArea> battleArea;  // the area whose battle the pets fight (map scene)

    // Once per game start, before the squad is spawned.
    void StartGame();
    std::vector<MonsterControl*>& PetAlive();
    void SetTargetToPet(MonsterControl* myPet);
    void SetTargetAll();
    void OnBattle();
    void ExitBattle();
    // The map is going away: its battle ends here and the pets drop their
    // opponents, without the healing button or game-state changes of a walk-out.
    void LeaveMap();
    void ClearBattle() {}
    void FightRare(BattleArea* battleRare);
    void PetDead(MonsterControl* petDead);
    // A healing point, the healing button or a revival: beaten pets come back at
    // full health beside the hero, the others heal.
    void OnHealthArea();
    void ExitHealthArea();
    void SetSpeedPet(float speed);
    // Refreshes every pet from its record (the developer level buttons).
    void UpdatePet();
    // Pets join through the pet-spawn event.
    void AddPetToSquad(MonsterControl* /*monsterControl*/) {}
    void RemovePetOutSquad(MonsterControl* monsterControl);
    // Some pet is hurt or beaten.
    bool CanShowHealingBtn() const;

    void OnClaimTreasureBox();
    void OnTriggerTimeCoolDown(float time);
    bool AtkBoostOn() const { return _isUpAtkPet; }
    float AtkBoostLeft() const { return _startTimeUpSpeed; }
    bool ShowingRevive() const { return IsRunning(reviveRoutine); }

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::Combat; }
    void Update(float dt) override;

private:
    void OnPetSpawn(Pet* pet);
    void LoseGame();
    platform::Routine IeShowUIRevive();

    std::vector<MonsterControl*> petsAlive;
    std::vector<MonsterControl*> ticking;  // the frame's copy of petsAlive
    std::vector<MonsterControl*> healing;  // OnHealthArea's copy of petInSquad, kept for its room
    float _startTimeUpSpeed = 0.0f;  // seconds left of the damage boost
    bool _isUpAtkPet = false;
    platform::RoutineHandle reviveRoutine;
    GameEvent<Pet*>::Subscription petSpawnSubscription;
    GameEvent<>::Subscription treasureDmgSubscription;
    GameEvent<float>::Subscription tickSubscription;
};

}  // namespace game
