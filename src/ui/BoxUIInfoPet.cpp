#include "ui/BoxUIInfoPet.h"

#include "battle/Pet.h"
#include "data/DataMyCollection.h"
#include "ui/HealthBar.h"

namespace game {

void BoxUIInfoPet::UpdateInfo(Pet* mPet) {
    pet = mPet;
    if (pet == nullptr || pet->dataMyCollection == nullptr) return;
    if (healthBar != nullptr) {
        healthBar->OnSpawn(pet->dataMyCollection->maxHp);
        healthBar->UpdateHealth(pet->dataMyCollection->hpCurrent);
    }
    CheckDead();
}

void BoxUIInfoPet::CheckDead() {
    deadX = pet != nullptr && pet->dataMyCollection != nullptr && pet->dataMyCollection->hpCurrent <= 0.0f;
}

}  // namespace game
