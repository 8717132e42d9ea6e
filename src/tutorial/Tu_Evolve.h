#pragma once

#include "tutorial/Tutorial.h"

namespace platform {
class Node;
class Scene;
}

namespace game {

class BoxUIInfoPet;

// The evolve overlay: a frame over the chosen squad box with the overlay's own
// copy of the box in it; pressing the copy opens the evolve popup.
class Tu_Evolve : public Tutorial {
public:
    // The copy's button is "BtnTutorialEvolve". Hidden until the evolve step shows it.
    static Tu_Evolve& Create(platform::Scene& scene, platform::Node* parent);

    void ShowTutorial(bool value) override;
    void SetBoxEvolve(BoxUIInfoPet& box);
    void Evolve();

    BoxUIInfoPet* Box() const { return boxInfoPet; }

private:
    platform::Node* rect = nullptr;
    platform::Node* line = nullptr;  // the line of text under the frame
    BoxUIInfoPet* boxInfoPet = nullptr;
};

}  // namespace game
