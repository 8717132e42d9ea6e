#pragma once

#include "data/BulletInfo.h"
#include "data/MonsterAnim.h"
#include "data/RangeAttack.h"
#include "platform/math/Vector3.h"
#include "platform/render/ModelPart.h"

#include <optional>
#include <string>

namespace game {

// The presentation of one evolution stage of a species.
struct MonsterInfo {
    RangeAttack rangeAttack = RangeAttack::CloseCombat;
    bool doubleAttack = false;  // two half-strength hits per attack
    std::string nameMonster;
    MonsterAnim animController;
    // The model every template of this stage is built from (wild monster, pet and the
    // 3D preview): feet at y = 0, facing +z.
    platform::ModelParts look;
    std::optional<BulletInfo> bullet;  // set for a ranged stage
    platform::Vector3 pos3DView;       // local position of the model inside the 3D preview
};

}  // namespace game
