#pragma once

#include "ui/ControlUI.h"
#include "ui/ScreenAds.h"

namespace platform {
class Node;
class Scene;
namespace ui {
class Button;
}
}  // namespace platform

namespace game {

// The screen a lost battle ends on: the squad lies beaten and the hero waits here,
// joystick hidden, until he chooses how to carry on. Its node is its own screen
// canvas over the HUD, switched on and off by UIManager::ShowUI.
class UIRevive : public ControlUI {
public:
    UIRevive() { menuUI = MenuUI::Revive; }

    // Reviving on the spot is paid for with a rewarded video: the squad never comes
    // back for nothing.
    platform::ui::Button* btnRevive = nullptr;
    // The free way back: the hero walks out of the healing point he is put in.
    platform::ui::Button* btnHealingPoint = nullptr;
    ScreenAds ads;

    // Builds the screen's widgets under `parent`, hidden until it is shown.
    static UIRevive& Create(platform::Scene& scene, platform::Node* parent);

    // An interstitial may cover the screen as it opens.
    void ActiveShow(bool value) override;
    // After a video watched to the end, the whole squad stands up again where it
    // fell. A video closed early or not there leaves both choices on offer.
    void Revive();
    // Back to the play screen, the hero at the map's revival point. The pets are not
    // healed here: the healing point does that once he stands in it.
    void ReviveOnHealingPoint();

};

}  // namespace game
