#pragma once

#include "ui/MenuUI.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

#include <functional>
#include <string>

namespace platform {
class Node;
namespace ui {
class ScreenTransition;
}
}  // namespace platform

namespace game {

class CoinValue;
class ControlUI;
class LandControl;
class UIChoiceMap;
class UIEvolve;
class UIFishing;
class UIGamePlay;
class UIInventory;
class UILoadScene;
class UILoading;
class UIRevive;

// Switches the full screens: exactly one is on show, whatever popup is over it.
// Every screen is a ControlUI; a screen not built (null) is skipped. It also runs
// the way into and out of fishing and the egg timer's share of the frame and of
// the app going away.
class UIManager : public platform::Behaviour {
public:
    static inline UIManager* ins = nullptr;

    static constexpr float FishingScreenDelay = 0.2f;  // seconds from the wipe's start to the fishing screen
    static constexpr float CatchShowTime = 1.5f;       // seconds the catch is shown before leaving
    static constexpr float FailedLeaveDelay = 0.5f;    // seconds before leaving without a catch
    static constexpr float SpawnDelay = 0.5f;          // seconds from the wipe's start to the spawn
    static constexpr int SquaresAcross = 6;            // squares of the wipe into fishing

    UIInventory* inventory = nullptr;
    UIGamePlay* gamePlay = nullptr;
    UIEvolve* evolve = nullptr;
    UIRevive* revive = nullptr;
    UIChoiceMap* choiceMap = nullptr;
    UIFishing* fishing = nullptr;
    UILoadScene* loadScene = nullptr;  // the fade overlay; ShowUI leaves it alone
    UILoading* loading = nullptr;
    CoinValue* coinValue = nullptr;      // the coin counter
    platform::Node* joyStick = nullptr;  // shown and hidden by the game state
    int divisions = 6;                   // slices of the transition out of fishing
    MenuUI current = MenuUI::Loading;
    platform::ui::ScreenTransition* transition = nullptr;  // the wipes into and out of fishing

    UIManager() { ins = this; }
    ~UIManager() override;

    // Makes `menuUi` the one screen on show. Every screen is told, in a fixed
    // order; None, Home and LoadScene leave none on show.
    void ShowUI(MenuUI menuUi);
    // Wires the interface to a started game (after the map, hero and squad exist).
    void StartGame();
    // True until the loading screen has handed over to play.
    bool LoadingShown() const;

    // Into the fishing mini-game, from the HUD's fishing button.
    void ShowFishing();
    // Out of it after a catch: the catch is placed on `landF`.
    void CompleteFishing(LandControl* landF);
    // Out of it without a catch.
    void FailedFishing();

    // The app went to the background (true) or came back (false), and the app is
    // closing: the egg record and the moment the game went away are saved.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    void Update(float dt) override;
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }

private:
    platform::Routine IeShowFishing();
    platform::Routine IeLeaveFishing(float wait, platform::NodeRef land, bool caught);
    void EndFishing();
};

}  // namespace game
