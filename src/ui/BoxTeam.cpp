/*
 * Turns taps on a squad slot's box into calls on the inventory screen's panels. A tap on the box
 * hands it to selectReplacePet, and the unlock button opens unlockSlot with a callback that leaves
 * this box open and empty. If the manager, the inventory or the panel is unset, a tap only clicks.
 */
#include "ui/BoxTeam.h"

#include "audio/AudioManager.h"
#include "ui/Lock.h"
#include "ui/SelectReplacePet.h"
#include "ui/UIInventory.h"
#include "ui/UIManager.h"
#include "ui/UnlockSlot.h"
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
    UIInventory* inventory = Inventory();
    if (inventory == nullptr || inventory->unlockSlot == nullptr) return;
    BoxTeam* self = this;
    // The callback holds a plain pointer, so this box must still exist when the panel runs it.
    inventory->unlockSlot->Show(idSquad, [self] { self->ShowOpenEmpty(); });
}

void BoxTeam::Unlock() {
    UnlockSlot::OpenSlot(idSquad);
    ShowOpenEmpty();
}

void BoxTeam::ShowOpenEmpty() {
    ShowLocked(false);
    if (petUnlock != nullptr) petUnlock->NonePetInBox();
    dataMyCollection = nullptr;
    monsterData = nullptr;
}

}  // namespace game
