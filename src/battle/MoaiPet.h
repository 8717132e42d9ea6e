#pragma once

#include "battle/Pet.h"

namespace game {

// A pet that fires two bullets at once, from posSpawnBullet and posSpawn2: each
// carries half its attack when evolved and a sixth before.
class MoaiPet : public Pet {
public:
    platform::Node* posSpawn2 = nullptr;  // start of the second bullet

    void SpawnBullet() override;
};

}  // namespace game
