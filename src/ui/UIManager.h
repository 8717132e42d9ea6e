#pragma once

#include "ui/MenuUI.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class Node;
}

namespace game {

class CoinValue;
class ControlUI;
class UIChoiceMap;
class UIEvolve;
class UIFishing;
class UIGamePlay;
class UIInventory;
class UILoadScene;
class UILoading;
class UIRevive;

// Switches the full screens: exactly one is on show, whatever popup is over it.
// Every screen is a ControlUI; a screen not built (null) is skipped.
class UIManager : public platform::Behaviour {
public:
    static inline UIManager* ins = nullptr;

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
    MenuUI current = MenuUI::None;

    UIManager() { ins = this; }
    ~UIManager() override;

    // Makes `menuUi` the one screen on show. Every screen is told, in a fixed
    // order; None, Home and LoadScene leave none on show.
    void ShowUI(MenuUI menuUi);
    // Wires the interface to a started game (after the map, hero and squad exist).
    void StartGame();

    // The egg countdown runs every frame, whichever screen is up.
    void Update(float dt) override;
    // The app went to the background (true) or came back (false), and the app is
    // closing: the egg record and the moment the game went away are saved.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
