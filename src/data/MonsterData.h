#pragma once

#include "data/GroupMap.h"
#include "data/MonsterInfo.h"
#include "data/MonsterType.h"
#include "data/MonsterVariant.h"

#include <optional>
#include <string>

namespace game {

// One species of the catalogue. Designer data, except the two flags the game changes
// (haveOwned is saved; tamedMonster is not).
class MonsterData {
public:
    int idMonster = 0;           // equals the index in the catalogue and the collection
    bool haveOwned = false;      // the player owns the species
    bool tamedMonster = false;   // owned, or a beaten monster of it lies waiting to be tamed
    GroupMap owenByMap = GroupMap::None;
    MonsterType monsterType = MonsterType::Battle;
    MonsterInfo monsterInfoE1;   // stage 1 (not evolved)
    MonsterInfo monsterInfoE2;   // stage 2 (evolved)
    int hp = 0;                  // base hit points at level 0
    int atk = 0;                 // base attack at level 0
    int expKill = 0;             // experience for each squad pet per kill (doubled if rare)
    MonsterVariant variant = MonsterVariant::Standard;

    const MonsterInfo& Info(bool evolve) const { return evolve ? monsterInfoE2 : monsterInfoE1; }

    const std::string& GetName(bool evolve) const { return Info(evolve).nameMonster; }
    const platform::ModelParts& GetLook(bool evolve) const { return Info(evolve).look; }
    // Icons are the model drawn small, so the icon of a form is its look.
    const platform::ModelParts& GetIconMonster(bool evolve) const { return GetLook(evolve); }
    platform::Vector3 GetPos3DView(bool evolve) const { return Info(evolve).pos3DView; }
    bool DoubleAttack(bool evolve) const { return Info(evolve).doubleAttack; }
    game::RangeAttack RangeAttack(bool evolve) const { return Info(evolve).rangeAttack; }
    const std::optional<BulletInfo>& Bullet(bool evolve) const { return Info(evolve).bullet; }
    const MonsterAnim& GetAnimatorController(bool evolve) const { return Info(evolve).animController; }

    void ResetData(bool pet) {
        haveOwned = pet;
        tamedMonster = false;
    }

    // The data editor's dirty mark; there is no editor in the game.
    void SaveAsset() {}
};

}  // namespace game
