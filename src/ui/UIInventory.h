#pragma once

#include "platform/render/Color.h"
#include "ui/ControlUI.h"

#include <vector>

namespace platform {
class Node;
class Scene;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace platform

namespace game {

class MyCollection;
class MyTeam;
class SelectReplacePet;
class UnlockSlot;

// The inventory screen: the squad above the collection. Picking an owned monster
// in the collection slides in the replace panel; tapping a squad slot then puts the
// monster there. Its node is its own screen canvas over the HUD.
class UIInventory : public ControlUI {
public:
    UIInventory() { menuUI = MenuUI::Inventory; }

    MyTeam* myTeam = nullptr;
    MyCollection* myCollection = nullptr;
    SelectReplacePet* selectReplacePet = nullptr;
    UnlockSlot* unlockSlot = nullptr;  // the panel that opens a locked squad slot
    platform::ui::Text* countPet = nullptr;       // species owned
    std::vector<platform::Color> borderBoxPet = DefaultBorders();  // box frames: normal, rare, evolved
    platform::ui::CanvasGroup* cv = nullptr;      // the whole screen, faded in and out

    static constexpr float FadeSeconds = 0.3f;

    static const std::vector<platform::Color>& DefaultBorders();

    // Builds the screen's widgets under `parent`, hidden until it is shown. The
    // collection's boxes come later, from MyCollection::Init.
    static UIInventory& Create(platform::Scene& scene, platform::Node* parent);

    void ActiveShow(bool value) override;
    // The close button: fades out, then back to play.
    void Hide();
};

}  // namespace game
