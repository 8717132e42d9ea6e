#include "ui/UIManager.h"

#include "core/CoinValue.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "activities/UIFishing.h"
#include "ui/UIChoiceMap.h"
#include "ui/UIEvolve.h"
#include "ui/UIGamePlay.h"
#include "ui/MyCollection.h"
#include "ui/UIInventory.h"
#include "ui/UILoadScene.h"
#include "ui/UILoading.h"
#include "ui/UIRevive.h"

#include <array>

namespace game {

UIManager::~UIManager() {
    if (ins == this) ins = nullptr;
}

void UIManager::ShowUI(MenuUI menuUi) {
    current = menuUi;
    const std::array<ControlUI*, 7> switched{gamePlay, inventory, evolve, revive, choiceMap, fishing, loading};
    for (ControlUI* screen : switched) {
        if (screen != nullptr) screen->ActiveShow(menuUi == screen->menuUI);
    }
}

void UIManager::StartGame() {
    if (auto* gc = GameController::ins; gc != nullptr && gamePlay != nullptr) {
        UIGamePlay* hud = gamePlay;
        gc->gameOnState = [hud] { hud->ButtonOnPlayerBusy(); };
        gc->gameExitState = [hud] { hud->ButtonOnPlayerFreeTime(); };
    }
    // The collection's boxes need the loaded collection, so they are made here.
    if (inventory != nullptr && inventory->myCollection != nullptr) inventory->myCollection->Init();
    if (loadScene != nullptr) loadScene->ActiveShow(false);
    if (coinValue != nullptr && GameManager::ins != nullptr) coinValue->UpdateValue(GameManager::ins->Coin());
    if (gamePlay != nullptr && gamePlay->eggTimer != nullptr) gamePlay->eggTimer->OnStart();
}

void UIManager::Update(float) {
    if (gamePlay != nullptr && gamePlay->eggTimer != nullptr) gamePlay->eggTimer->CoolDownEgg();
}

void UIManager::OnApplicationPause(bool paused) {
    // Coming back counts nothing: the countdown goes on from where the pause left it.
    if (paused) OnApplicationQuit();
}

void UIManager::OnApplicationQuit() {
    if (gamePlay == nullptr || gamePlay->eggTimer == nullptr) return;
    gamePlay->eggTimer->SaveEgg();
    gamePlay->eggTimer->SaveTimeEgg();
}

}  // namespace game
