/*
 * Switches between the game's main screens and directs the way into and out of fishing. ShowUI is
 * the single switch: it tells the listed screens whether they are the chosen one. StartGame
 * connects the loaded game data to the screens, and Update drives the egg countdown. The fishing
 * methods combine a wipe, a camera change and timed routines, ending in ShowUI, and they work
 * without a wipe as well.
 */
#include "ui/UIManager.h"

#include "activities/EggTimer.h"
#include "activities/UIFishing.h"
#include "core/CoinValue.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "platform/pool/Pool.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScreenTransition.h"
#include "player/PlayerController.h"
#include "services/ManagerAds.h"
#include "ui/UIChoiceMap.h"
#include "ui/UIEvolve.h"
#include "ui/UIGamePlay.h"
#include "ui/MyCollection.h"
#include "ui/UIInventory.h"
#include "ui/UILoadScene.h"
#include "ui/UILoading.h"
#include "ui/UIRevive.h"
#include "world/LandControl.h"

#include <array>

namespace game {

UIManager::~UIManager() {
    // Clears the pointer only if it is still this object, so a manager that has since taken its
    // place stays registered.
    if (ins == this) ins = nullptr;
}

void UIManager::ShowUI(MenuUI menuUi) {
    current = menuUi;
    // loadScene is left out on purpose of the switching: its fade runs across a change of screen
    // and is turned on and off by its own routine. With MenuUI::Inventory, the inventory gets true
    // and the other six get false.
    const std::array<ControlUI*, 7> switched{gamePlay, inventory, evolve, revive, choiceMap, fishing, loading};
    for (ControlUI* screen : switched) {
        if (screen != nullptr) screen->ActiveShow(menuUi == screen->menuUI);
    }
}

bool UIManager::LoadingShown() const { return loading != nullptr && loading->Showing(); }

void UIManager::StartGame() {
    if (auto* gc = GameController::ins; gc != nullptr && gamePlay != nullptr) {
        UIGamePlay* hud = gamePlay;
        gc->gameOnState = [hud] { hud->ButtonOnPlayerBusy(); };
        gc->gameExitState = [hud] { hud->ButtonOnPlayerFreeTime(); };
    }
    // The collection's boxes need the loaded collection, so they are made here.
    if (inventory != nullptr && inventory->myCollection != nullptr) inventory->myCollection->Init();
    if (coinValue != nullptr && GameManager::ins != nullptr) coinValue->UpdateValue(GameManager::ins->Coin());
    // The map-choice screen builds its panels when it is made (see Game.cpp).
    if (loadScene != nullptr) loadScene->ActiveShow(false);
    if (gamePlay != nullptr && gamePlay->eggTimer != nullptr) gamePlay->eggTimer->OnStart();
}

void UIManager::Update(float) {
    // Called per frame whichever screen is showing, so the countdown doesn't depend on the play
    // screen being visible.
    if (gamePlay != nullptr && gamePlay->eggTimer != nullptr) gamePlay->eggTimer->CoolDownEgg();
}

// --- fishing ------------------------------------------------------------------------

void UIManager::ShowFishing() {
    if (auto* pools = PoolManager::ins; pools != nullptr && pools->modelTame != nullptr) pools->modelTame->DespawnAll();
    UIFishing* screen = fishing;
    if (transition != nullptr) {
        // With a wipe, OnShow waits for the wipe's callback; without one it is called directly
        // below. The switch to the fishing screen is timed separately, by FishingScreenDelay in
        // IeShowFishing.
        transition->Play(platform::ui::ScreenTransition::Style::Squares, SquaresAcross, [screen] {
            if (screen != nullptr) screen->OnShow();
        });
    } else if (screen != nullptr) {
        screen->OnShow();
    }
    if (GameController::ins != nullptr) GameController::ins->ActiveCamFishing();
    StartRoutine(IeShowFishing());
}

platform::Routine UIManager::IeShowFishing() {
    co_await platform::Wait(FishingScreenDelay);
    ShowUI(MenuUI::Fishing);
}

void UIManager::CompleteFishing(LandControl* landF) {
    // The land is handed on as a node reference, because the routine waits twice before using it
    // and the land may be gone by then.
    StartRoutine(IeLeaveFishing(CatchShowTime, landF != nullptr ? &landF->GetNode() : nullptr, true));
}

void UIManager::FailedFishing() { StartRoutine(IeLeaveFishing(FailedLeaveDelay, {}, false)); }

platform::Routine UIManager::IeLeaveFishing(float wait, platform::NodeRef land, bool caught) {
    co_await platform::Wait(wait);
    if (transition != nullptr) {
        // EndFishing is left to the wipe's callback here. The last line of the routine covers the
        // case without a wipe, so it is called on one path or the other, not both.
        transition->Play(platform::ui::ScreenTransition::Style::Slices, divisions, [this] { EndFishing(); });
    }
    if (GameController::ins != nullptr) GameController::ins->ActiveCamMap();
    co_await platform::Wait(SpawnDelay);
    // The land lives in the map scene: it is looked up again after the waits.
    if (caught && fishing != nullptr) {
        platform::Node* node = land.Get();
        // A land that no longer exists gives a null node, and the catch is then not spawned; the
        // rest of the way back to the map still runs.
        if (LandControl* landF = node != nullptr ? node->GetComponent<LandControl>() : nullptr) {
            landF->SpawnFishing(fishing->fishingData);
        }
    }
    ManagerAds::Interstitial([] {});
    if (GameController::ins != nullptr) GameController::ins->SetGameState(GameState::None);
    // Without a wipe there is nothing to wait for.
    if (transition == nullptr) EndFishing();
}

void UIManager::EndFishing() {
    // Also hides the fishing screen, since ShowUI passes false to it. The player is set free after
    // that.
    ShowUI(MenuUI::GamePlay);
    if (GameController::ins != nullptr && GameController::ins->player != nullptr) {
        GameController::ins->player->SetStatus(PlayerStatus::FreeTime);
    }
}

// --- the app going away ----------------------------------------------------------------

void UIManager::OnApplicationPause(bool paused) {
    // Coming back counts nothing: the countdown goes on from where the pause left it.
    if (paused) OnApplicationQuit();
}

// Also reached when the app is paused, because a mobile system may end a paused app without a quit
// call. Saving twice in one session is therefore normal.
void UIManager::OnApplicationQuit() {
    if (gamePlay == nullptr || gamePlay->eggTimer == nullptr) return;
    gamePlay->eggTimer->SaveEgg();
    gamePlay->eggTimer->SaveTimeEgg();
}

}  // namespace game
