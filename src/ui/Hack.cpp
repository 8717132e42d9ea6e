#include "ui/Hack.h"

#include "battle/MonsterControl.h"
#include "battle/PlayerCombat.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "platform/log/Log.h"
#include "platform/pool/Pool.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "tutorial/TutorialController.h"
#include "ui/Setting.h"

#include <vector>

namespace game {

namespace {
constexpr const char* ResetLabel = "Wipe all progress";
constexpr const char* ConfirmLabel = "Tap again to wipe";

// Takes every pet of the squad out of the world, living or beaten, so the new
// start spawns its own.
void TakeBackSquad(GameManager& gm) {
    GameController* gc = GameController::ins;
    PlayerCombat* combat = gc != nullptr && gc->player != nullptr ? gc->player->playerCombat : nullptr;
    platform::Pool* pool = PoolManager::ins != nullptr ? PoolManager::ins->poolPet : nullptr;
    if (combat != nullptr) {
        std::vector<MonsterControl*> squad = combat->petInSquad;
        for (MonsterControl* pet : squad) {
            combat->RemovePetOutSquad(pet);
            if (pool != nullptr && pool->IsSpawned(&pet->GetNode())) pool->Despawn(&pet->GetNode());
        }
    }
    for (MySquad& slot : gm.squadPetUse) slot.monster = nullptr;
}
}  // namespace

void Hack::AddCoin() {
    if (GameManager::ins != nullptr) GameManager::ins->AddCoin(10000);
}

void Hack::UnlockAllPet() {
    GameManager* gm = GameManager::ins;
    if (gm == nullptr) return;
    for (size_t i = 0; i < gm->monsterDatas.size(); ++i) {
        const MonsterData& m = gm->monsterDatas[i];
        gm->UnlockMonster(m.owenByMap, m.idMonster);
    }
}

void Hack::ResetData() {
    GameManager* gm = GameManager::ins;
    if (gm == nullptr) return;
    if (!resetArmed) {
        resetArmed = true;
        armedLeft = ConfirmTime;
        if (txtReset != nullptr) txtReset->text = ConfirmLabel;
        return;
    }
    Disarm();
    platform::Log::Warning("Hack: every save and preference wiped; starting over");
    gm->ResetAllData();
    // The game scene again, as on a first start: the records load their first-run
    // state from the files that are gone, and the first map is loaded afresh.
    TakeBackSquad(*gm);
    if (TutorialController* tutorial = TutorialController::ins) {
        tutorial->ReadStates();
        tutorial->FirstLoad();
    }
    gm->Start();
    if (auto* setting = GetNode().GetComponentInParent<Setting>()) setting->OnShow();
}

void Hack::Update(float dt) {
    if (!resetArmed) return;
    armedLeft -= dt;
    if (armedLeft <= 0.0f) Disarm();
}

void Hack::Disarm() {
    resetArmed = false;
    armedLeft = 0.0f;
    if (txtReset != nullptr) txtReset->text = ResetLabel;
}

}  // namespace game
