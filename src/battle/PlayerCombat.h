#pragma once

#include "core/GameEvent.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace game {

class BattleArea;
class MonsterControl;
class Pet;

// The hero's side of battle: the squad's pets, ticked every frame while alive.
//
// So far it keeps the squad list, ticks the pets, brings beaten pets back and sets
// their speed; battles, opponents, defeat and the damage bonus come with the
// battle code.
class PlayerCombat : public platform::Behaviour {
public:
    std::vector<MonsterControl*> petInSquad;  // every squad pet of this game, living or dead
    BattleArea* battleArea = nullptr;          // the area whose battle the pets fight
    static constexpr float TimeUpAtk = 180.0f; // seconds of the damage bonus

    // Once per game start, before the squad is spawned.
    void StartGame();
    std::vector<MonsterControl*>& PetAlive();
    void AddPetToSquad(MonsterControl* monsterControl);
    void RemovePetOutSquad(MonsterControl* monsterControl);
    // A healing point, the healing button or a revival: beaten pets come back at
    // full health beside the hero.
    void OnHealthArea();
    void ExitHealthArea();
    void SetSpeedPet(float speed);

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::Combat; }
    void Update(float dt) override;

private:
    void OnPetSpawn(Pet* pet);

    std::vector<MonsterControl*> petsAlive;
    GameEvent<Pet*>::Subscription petSpawnSubscription;
};

}  // namespace game
