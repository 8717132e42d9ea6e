/*
 * Selecting an owned species reports a click to the audio manager and hands this box to the
 * inventory's replace panel; an unset or unowned species ends the call before either.
 */
#include "ui/BoxCollection.h"

#include "audio/AudioManager.h"
#include "data/MonsterData.h"
#include "ui/SelectReplacePet.h"
#include "ui/UIInventory.h"
#include "ui/UIManager.h"

namespace game {

void BoxCollection::SelectPet() {
    if (monsterData == nullptr || !monsterData->haveOwned) return;
    if (AudioManager::instance != nullptr) AudioManager::instance->Click();
    UIInventory* inventory = UIManager::ins != nullptr ? UIManager::ins->inventory : nullptr;
    if (inventory != nullptr && inventory->selectReplacePet != nullptr) inventory->selectReplacePet->SelectMonster(this);
}

}  // namespace game
