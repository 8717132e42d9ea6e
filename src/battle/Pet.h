#pragma once

#include "battle/MonsterControl.h"
#include "platform/pool/Template.h"

#include <string>

namespace game {

class BoxUIInfoPet;
class DataMyCollection;
class MonsterData;
class PlayerController;
struct MySquad;

// A monster of the hero's squad: it follows the hero on the navigation mesh and
// takes its numbers from its species' collection record.
//
// So far it follows, stops near him and turns to face him; fighting, damage and
// healing come with the battle code.
class Pet : public MonsterControl {
public:
    static constexpr float FollowStoppingDistance = 1.5f;  // world units

    PlayerController* master = nullptr;
    BoxUIInfoPet* infoPetUIGamePlay = nullptr;   // the squad box of the pet's slot
    float delayFightBase = 1.5f;                  // seconds between attacks
    DataMyCollection* dataMyCollection = nullptr;
    MySquad* squadPetUse = nullptr;               // the slot the pet fills

    // The object template of a species' pet at one stage: its look, a navigation
    // agent (speed 4, turning 1800°/s, acceleration 20, radius 0.2, height 1) and
    // this component.
    static platform::Template CreatePrefab(MonsterData& species, bool evolve);
    static std::string PrefabName(int idMonster, bool evolve);

    // The overhead display comes with the monster displays; nothing is attached yet.
    void CreateInfoMonster(const platform::Template& infoPrefab);
    // Starts the pet beside the hero.
    void OnSpawn(PlayerController* player);
    // Refreshes the numbers from the record (after a level-up, a rare mark, an evolution).
    void CalculatePower();

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::Combat; }
    void UpdateLoop() override;
    void MoveTarget(platform::Vector3 posMove, const std::function<void()>& stopping) override;
    void ExitBattle() override;

private:
    void InitInfo();
};

}  // namespace game
