#include "ui/SelectReplacePet.h"

#include "audio/AudioManager.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "data/DataMyCollection.h"
#include "data/MonsterData.h"
#include "data/MySquad.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/BoxPet.h"
#include "ui/ScreenLayout.h"
#include "ui/MyCollection.h"
#include "ui/UIInventory.h"
#include "ui/UIManager.h"
#include "ui/Unlock.h"

namespace game {

namespace {

MyCollection* Collection() {
    UIInventory* inventory = UIManager::ins != nullptr ? UIManager::ins->inventory : nullptr;
    return inventory != nullptr ? inventory->myCollection : nullptr;
}

}  // namespace

void SelectReplacePet::OnShow() { monsterSelect = nullptr; }

void SelectReplacePet::SelectMonster(BoxPet* boxCollection) {
    if (boxCollection == nullptr) return;
    monsterSelect = boxCollection;
    if (BoxShowInfoReplace != nullptr) BoxShowInfoReplace->Replace(*boxCollection);
    if (txtName != nullptr && boxCollection->monsterData != nullptr && boxCollection->dataMyCollection != nullptr) {
        txtName->text = boxCollection->monsterData->GetName(boxCollection->dataMyCollection->evolve);
    }
    Active(true);
    if (MyCollection* collection = Collection()) collection->Hide();
}

void SelectReplacePet::ReplacePet(BoxPet& boxTeam, int idSquad, bool tame) {
    if (monsterSelect == nullptr || monsterSelect->monsterData == nullptr) return;
    GameManager* gm = GameManager::ins;
    if (gm == nullptr || idSquad < 0 || static_cast<size_t>(idSquad) >= gm->squadPetUse.size()) return;
    MySquad& slot = gm->squadPetUse[static_cast<size_t>(idSquad)];
    // A locked slot holds nothing until it is opened; its box cannot be tapped, and
    // nothing else may fill it behind the player's back either.
    if (!slot.unlock) return;
    MyCollection* collection = Collection();
    // The monster leaving the slot goes back to the collection. The slot is asked
    // rather than the box, which may not have been refreshed since the taming popup
    // filled the slot.
    if (collection != nullptr && slot.idPet >= 0 && static_cast<size_t>(slot.idPet) < gm->monsterDatas.size()) {
        BoxPet* back = collection->GetBoxPet(&gm->monsterDatas[static_cast<size_t>(slot.idPet)]);
        if (back != nullptr && back->petUnlock != nullptr) back->petUnlock->Used(false);
    }
    boxTeam.Replace(*monsterSelect);
    if (monsterSelect->petUnlock != nullptr) monsterSelect->petUnlock->Used(true);
    gm->ReplaceSquad(idSquad, boxTeam.monsterData->idMonster);
    if (GameController::ins != nullptr) GameController::ins->SpawnPetReplace(slot);
    platform::Log::Info("Repalce");
    if (!tame) HideReplace();
}

void SelectReplacePet::ReplaceTame(BoxPet* boxCollection, BoxPet& boxTeam, int idSquad) {
    monsterSelect = boxCollection;
    // The HUD's squad box follows on its own: spawning the pet hands it the new one.
    ReplacePet(boxTeam, idSquad, true);
}

void SelectReplacePet::HideReplace() {
    if (AudioManager::instance != nullptr) AudioManager::instance->Click();
    monsterSelect = nullptr;
    platform::Node* node = &GetNode();
    ScreenLayout::SlideY(rectMove, rectMove != nullptr ? rectMove->AnchoredPosition().y : 0.0f, SlideOffset,
                            SlideSeconds, [node] { node->SetActive(false); });
    if (MyCollection* collection = Collection()) collection->Active(true);
}

void SelectReplacePet::Active(bool value) {
    GetNode().SetActive(value);
    if (value) {
        ScreenLayout::SlideY(rectMove, SlideOffset, 0.0f, SlideSeconds);
    } else if (rectMove != nullptr) {
        GetScene().GetTweens().KillTarget(rectMove);
    }
}

}  // namespace game
