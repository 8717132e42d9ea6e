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

// Switches the full screens. So far it holds the play screen, the fade overlay and
// the joystick object, and wires the HUD to a started game; the other screens,
// the coin counter and the loading screen come with the interface.
class UIManager : public platform::Behaviour {
public:
    static inline UIManager* ins = nullptr;

    UIGamePlay* gamePlay = nullptr;
    UILoadScene* loadScene = nullptr;
    platform::Node* joyStick = nullptr;  // shown and hidden by the game state
    CoinValue* coinValue = nullptr;      // the coin counter
    MenuUI current = MenuUI::None;

    UIManager() { ins = this; }
    ~UIManager() override;

    void ShowUI(MenuUI menuUi) { current = menuUi; }
    // Wires the interface to a started game (after the map, hero and squad exist).
    void StartGame();

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
