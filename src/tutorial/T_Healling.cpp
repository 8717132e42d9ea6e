/*
 * Ties the hint to the healing step: Load enters Start again if the step was saved there,
 * otherwise hides the hint, as End does.
 */
#include "tutorial/T_Healling.h"

#include "platform/scene/Node.h"

namespace game {

void T_Healling::Load() {
    state = Saved();
    if (state == State::Start) {
        Start();
    } else if (healling != nullptr) {
        healling->SetActive(false);
    }
}

void T_Healling::Start() {
    TutorialNode::Start();
    if (healling != nullptr) {
        healling->SetActive(true);
    }
}

void T_Healling::End() {
    TutorialNode::End();
    if (healling != nullptr) healling->SetActive(false);
}

}  // namespace game
