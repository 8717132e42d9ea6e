#pragma once

#include "tutorial/Tutorial.h"

namespace platform {
class Node;
class Scene;
}

namespace game {

// The drag-to-move overlay: the screen dimmed around the joystick, a hand that
// drags, one line of text, and the button that ends the move step.
class Tu_DragMove : public Tutorial {
public:
    platform::Node* circleMask = nullptr;  // the ring around the joystick

    // The button is "BtnTutorialMove". Hidden until the move step shows it.
    static Tu_DragMove& Create(platform::Scene& scene, platform::Node* parent);

    void ShowTutorial(bool value) override;
    void Click();
    void Update(float dt) override;

    static constexpr float MaskSeconds = 0.5f;

private:
    platform::Node* arrow = nullptr;  // the hand
    float handTime = 0.0f;
};

}  // namespace game
