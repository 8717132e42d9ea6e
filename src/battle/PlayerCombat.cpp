#include "battle/PlayerCombat.h"

#include "audio/AudioManager.h"
#include "audio/NameSound.h"
#include "battle/Pet.h"
#include "core/GameController.h"
#include "data/MySquad.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace game {

void PlayerCombat::StartGame() {
    petInSquad.clear();
    petsAlive.clear();
    petSpawnSubscription = GameController::OnPetSpawn.Subscribe([this](Pet* pet) { OnPetSpawn(pet); });
}

void PlayerCombat::OnPetSpawn(Pet* pet) {
    if (std::find(petInSquad.begin(), petInSquad.end(), pet) == petInSquad.end()) {
        platform::Log::Info("new pet");
        petInSquad.push_back(pet);
    }
    PetAlive();
}

std::vector<MonsterControl*>& PlayerCombat::PetAlive() {
    petsAlive.clear();
    for (auto* pet : petInSquad) {
        if (!pet->dead) petsAlive.push_back(pet);
    }
    return petsAlive;
}

void PlayerCombat::AddPetToSquad(MonsterControl* /*monsterControl*/) {}

void PlayerCombat::RemovePetOutSquad(MonsterControl* monsterControl) {
    std::erase(petInSquad, monsterControl);
    std::erase(petsAlive, monsterControl);
}

void PlayerCombat::OnHealthArea() {
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayOther(NameSound::Gotcha);
    // Copy: spawning a beaten pet again raises OnPetSpawn, which touches the list.
    std::vector<MonsterControl*> squad = petInSquad;
    for (auto* monster : squad) {
        auto* pet = dynamic_cast<Pet*>(monster);
        if (pet == nullptr) continue;
        if (pet->dead) {
            if (GameController::ins != nullptr && pet->squadPetUse != nullptr) {
                GameController::ins->SpawnPet(*pet->squadPetUse, true, true);
            }
        } else {
            pet->Healling({});
        }
    }
}

void PlayerCombat::ExitHealthArea() {
    for (auto* pet : petInSquad) pet->StopHealing();
}

void PlayerCombat::SetSpeedPet(float speed) {
    for (auto* pet : PetAlive()) pet->SetSpeed(speed);
}

void PlayerCombat::Update(float /*dt*/) {
    // Copy: a pet's step may end its life and change the list.
    std::vector<MonsterControl*> alive = petsAlive;
    for (auto* pet : alive) {
        if (pet->GetNode().ActiveInHierarchy()) pet->UpdateLoop();
    }
}

}  // namespace game
