#include "ui/BoxTeam.h"

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "data/MySquad.h"
#include "ui/Lock.h"
#include "ui/SelectReplacePet.h"
#include "ui/UIInventory.h"
#include "ui/UIManager.h"
#include "ui/Unlock.h"

namespace game {

namespace {

UIInventory* Inventory() { return UIManager::ins != nullptr ? UIManager::ins->inventory : nullptr; }

void Click() {
    if (AudioManager::instance != nullptr) AudioManager::instance->Click();
}

}  // namespace

void BoxTeam::SelectPet() {
    Click();
    if (UIInventory* inventory = Inventory(); inventory != nullptr && inventory->selectReplacePet != nullptr) {
        inventory->selectReplacePet->ReplacePet(*this, idSquad, false);
    }
}

void BoxTeam::ClickUnlock() {
    Click();
    if (UIInventory* inventory = Inventory(); inventory != nullptr && inventory->showUnlockSlot) {
        inventory->showUnlockSlot(*this);
    }
}

void BoxTeam::Unlock() {
    GameManager* gm = GameManager::ins;
    if (gm == nullptr || idSquad < 0 || static_cast<size_t>(idSquad) >= gm->squadPetUse.size()) return;
    ShowLocked(false);
    if (petUnlock != nullptr) petUnlock->NonePetInBox();
    dataMyCollection = nullptr;
    monsterData = nullptr;
    MySquad& slot = gm->squadPetUse[static_cast<size_t>(idSquad)];
    slot.unlock = true;
    slot.idPet = -1;
    // Saved at once, so the opened slot survives a restart even left empty.
    gm->ReplaceSquad(idSquad, -1);
}

}  // namespace game
