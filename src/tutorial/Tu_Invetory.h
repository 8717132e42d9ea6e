#pragma once

#include "tutorial/Tutorial.h"

namespace platform {
class Node;
class Scene;
}

namespace game {

// The collection overlay: a highlight on the HUD's corner where the way into the
// collection will stand, and the button that opens it on the new monster.
class Tu_Invetory : public Tutorial {
public:
    // The button is "BtnTutorialInventory". Hidden until the collection step shows it.
    static Tu_Invetory& Create(platform::Scene& scene, platform::Node* parent);

    void ShowTutorial(bool value) override;
    void OpenInventory();
};

}  // namespace game
