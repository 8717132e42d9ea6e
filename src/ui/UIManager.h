#pragma once

#include "ui/MenuUI.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class Node;
}

namespace game {

class CoinValue;
class UIGamePlay;
class UILoadScene;
class UIRevive;

// Switches the full screens. So far it holds the play screen, the revive screen,
// the fade overlay and the joystick object, and wires the HUD to a started game;
// the other screens and the loading screen come with the interface.
class UIManager : public platform::Behaviour {
public:
    static inline UIManager* ins = nullptr;

    UIGamePlay* gamePlay = nullptr;
    UILoadScene* loadScene = nullptr;
    UIRevive* revive = nullptr;
    platform::Node* joyStick = nullptr;  // shown and hidden by the game state
    CoinValue* coinValue = nullptr;      // the coin counter
    MenuUI current = MenuUI::None;

    UIManager() { ins = this; }
    ~UIManager() override;

    // Makes `menuUi` the screen on show; the screens that have widgets are switched
    // on or off to match.
    void ShowUI(MenuUI menuUi);
    // Wires the interface to a started game (after the map, hero and squad exist).
    void StartGame();

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
