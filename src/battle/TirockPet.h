#pragma once

#include "battle/Pet.h"

namespace game {

// A pet that fires one bullet of half its attack, and once evolved a second one of
// the same from posSpawn2.
class TirockPet : public Pet {
public:
    platform::Node* posSpawn2 = nullptr;  // start of the second bullet

    void SpawnBullet() override;
};

}  // namespace game
