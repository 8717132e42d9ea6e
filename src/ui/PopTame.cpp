#include "ui/PopTame.h"

#include "core/GameController.h"
#include "core/GameManager.h"
#include "data/MonsterData.h"
#include "data/MySquad.h"
#include "player/PlayerController.h"
#include "ui/PopupManager.h"

namespace game {

void PopTame::ShowTame(MonsterData& monsterData, bool /*hasStarFall*/) {
    monsterTame = &monsterData;
    shown = true;
    if (PopupManager::ins != nullptr) PopupManager::ins->ShowPopup(MenuPopup::Tame);
    if (HasSlotEmpty()) FirstAddToTeam();
    // The hero's taming finishes after the popup has opened, so it closes a frame later.
    StartRoutine([](PopTame* popup) -> platform::Routine {
        co_await platform::NextFrame();
        popup->Hide();
    }(this));
}

bool PopTame::HasSlotEmpty() const {
    if (GameManager::ins == nullptr) return false;
    for (const MySquad& slot : GameManager::ins->squadPetUse) {
        if (slot.unlock && slot.idPet == -1) return true;
    }
    return false;
}

void PopTame::FirstAddToTeam() {
    GameManager* gm = GameManager::ins;
    if (gm == nullptr || monsterTame == nullptr) return;
    for (MySquad& slot : gm->squadPetUse) {
        if (!slot.unlock || slot.idPet != -1) continue;
        gm->ReplaceSquad(slot.indexSlot, monsterTame->idMonster);
        if (GameController::ins != nullptr) GameController::ins->SpawnPetReplace(slot);
        return;
    }
}

void PopTame::Hide() {
    shown = false;
    if (PopupManager::ins != nullptr) PopupManager::ins->HideAll();
    GameController* gc = GameController::ins;
    if (gc == nullptr) return;
    if (gc->player != nullptr) gc->player->SetStatus(PlayerStatus::FreeTime);
    gc->SetGameState(GameState::None);
}

}  // namespace game
