#pragma once

#include "ui/ControlUI.h"

namespace platform {
class Node;
class Scene;
namespace ui {
class ModelView;
}
}  // namespace platform

namespace game {

// The popup of an egg found in the world: the egg turning on a panel that pops up.
// No path of the game opens it yet; "BtnClaim" closes it.
class PopEgg : public ControlUI {
public:
    PopEgg() { menuPopup = MenuPopup::Egg; }

    static PopEgg& Create(platform::Scene& scene, platform::Node* parent);

    void ActiveShow(bool value) override;
    // Closes every popup.
    void Claim();

    void Update(float dt) override;

private:
    platform::Node* bg = nullptr;            // the panel that pops up
    platform::ui::ModelView* egg = nullptr;  // the egg model
    float speed = 90.0f;                     // degrees per second about the vertical
};

}  // namespace game
