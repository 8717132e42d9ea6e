#include "ui/UIManager.h"

#include "core/CoinValue.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "ui/UIGamePlay.h"
#include "ui/UILoadScene.h"
#include "ui/UIRevive.h"

namespace game {

UIManager::~UIManager() {
    if (ins == this) ins = nullptr;
}

void UIManager::ShowUI(MenuUI menuUi) {
    current = menuUi;
    if (revive != nullptr) revive->ActiveShow(menuUi == MenuUI::Revive);
}

void UIManager::StartGame() {
    if (auto* gc = GameController::ins; gc != nullptr && gamePlay != nullptr) {
        UIGamePlay* hud = gamePlay;
        gc->gameOnState = [hud] { hud->ButtonOnPlayerBusy(); };
        gc->gameExitState = [hud] { hud->ButtonOnPlayerFreeTime(); };
    }
    if (loadScene != nullptr) loadScene->ActiveShow(false);
    if (coinValue != nullptr && GameManager::ins != nullptr) coinValue->UpdateValue(GameManager::ins->Coin());
}

}  // namespace game
