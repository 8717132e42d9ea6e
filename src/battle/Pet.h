#pragma once

#include "battle/MonsterControl.h"
#include "platform/pool/Template.h"

namespace platform {
struct AnimatorController;
}

namespace game {

class BoxUIInfoPet;
class DataMyCollection;
class PlayerController;
struct MySquad;

// A monster of the hero's squad. It follows the hero, fights the wild monsters of
// the battle the hero is in, and takes its numbers from its species' collection
// record, where its health lives: damage and healing outlast the pet's object and
// are saved with the collection.
class Pet : public MonsterControl {
public:
    static constexpr float FollowStoppingDistance = 1.5f;  // world units
    static constexpr float RangedStoppingDistance = 5.0f;  // × the pet's scale
    static constexpr float CloseStoppingDistance = 1.2f;   // × the pet's scale
    static constexpr float ReachFactor = 1.5f;             // within reach: closer than this × stopping distance
    static constexpr float DisplayRaise = 0.8f;            // world units above half the model's height
    static constexpr float BoostShare = 0.5f;              // of the record's attack, during the damage boost

    PlayerController* master = nullptr;
    BoxUIInfoPet* infoPetUIGamePlay = nullptr;  // the squad box of the pet's slot
    DataMyCollection* dataMyCollection = nullptr;
    MySquad* squadPetUse = nullptr;             // the slot the pet fills

    // Template preparation: the navigation agent (speed 4, turning 1800°/s,
    // acceleration 20, medium avoidance, radius 0.2, height 1), the animator with the
    // stage's controller, and the species' numbers.
    void CreatePrefab(bool evolve, const platform::AnimatorController& controller);
    // Attaches a fresh overhead display from the pet display pool.
    void CreateInfoMonster(const platform::Template& infoPrefab);
    // Starts the pet beside the hero.
    void OnSpawn(PlayerController* player);
    // Refreshes the numbers from the record after a level-up, a rare mark or an
    // evolution; a living pet is filled up to full health.
    void CalculatePower();
    void IncreaseAtk(float percent);
    void DecreaseAtk(float percent);
    // The stage that decides the attack kind, double attack and bullet.
    bool Evolved() const;
    float Scale() const;

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::Combat; }
    void UpdateLoop() override;
    void TakeDamage(float amount) override;
    void MoveTarget(platform::Vector3 posMove, const std::function<void()>& stopping) override;
    void Healling(std::function<void(float)> healingUpdate) override;
    bool MonsterMaxHp() override;
    void DealDamage() override;
    void SpawnBullet() override;
    void OnFight(MonsterControl* monster) override;
    void ExitBattle() override;
    void SetLevel(int level) override;

protected:
    const platform::Template* BulletTemplate() const;

private:
    void InitInfo();
    void FindTarget();
};

}  // namespace game
