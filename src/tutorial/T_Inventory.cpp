/*
 * Runs the collection step around one flag, the controller's firstSendToCollection. Load raises it
 * only while the step is in None, and Start shows the overlay once and lowers it, so later calls
 * to Start do nothing.
 */
#include "tutorial/T_Inventory.h"

#include "core/GameManager.h"
#include "tutorial/TutorialController.h"
#include "tutorial/Tu_Invetory.h"

namespace game {

void T_Inventory::Load() {
    const int saved = keySave.empty() ? 0 : platform::Prefs::GetInt(keySave, 0);
    if (saved < 0 || saved > 3) return;  // not a value this step writes: left as it is
    state = static_cast<State>(saved);
    TutorialController* controller = TutorialController::ins;
    // Shown directly and not through Start(), which would return early unless
    // firstSendToCollection was already set.
    if (state == State::Start) {
        if (controller != nullptr) controller->SetCanvas(true);
        if (invetory != nullptr) invetory->ShowTutorial(true);
    } else if (invetory != nullptr) {
        invetory->ShowTutorial(false);
    }
    if (controller != nullptr) controller->firstSendToCollection = state == State::None;
}

void T_Inventory::Start() {
    TutorialController* controller = TutorialController::ins;
    if (controller == nullptr || !controller->firstSendToCollection) return;
    controller->firstSendToCollection = false;
    TutorialNode::Start();
    controller->SetCanvas(true);
    if (invetory != nullptr) invetory->ShowTutorial(true);
}

void T_Inventory::End() {
    TutorialNode::End();
    if (invetory != nullptr) invetory->ShowTutorial(false);
    if (TutorialController* controller = TutorialController::ins) {
        controller->SetCanvas(false);
        controller->firstSendToCollection = false;
    }
}

// Stores the monster before the state, so a step found in Start has its monster. A restart from
// here makes Load show the overlay.
void T_Inventory::SetPet(int id) {
    idPet = id;
    platform::Prefs::SetInt(keySavePet, id);
    Set(State::Start);
}

int T_Inventory::LoadPet() {
    idPet = platform::Prefs::GetInt(keySavePet, 0);
    return idPet;
}

// Null without a game manager or for an id outside monsterDatas. With nothing saved the id is 0,
// which gives the first entry.
MonsterData* T_Inventory::LoadPetData() {
    const int id = LoadPet();
    GameManager* gm = GameManager::ins;
    if (gm == nullptr || id < 0 || static_cast<size_t>(id) >= gm->monsterDatas.size()) return nullptr;
    return &gm->monsterDatas[static_cast<size_t>(id)];
}

}  // namespace game
