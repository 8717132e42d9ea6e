/*
 * Ties the hint to the unlock step: Load enters Start again if the step was saved there, otherwise
 * hides the hint, as End does.
 */
#include "tutorial/T_UnlockNew.h"

#include "platform/scene/Node.h"

namespace game {

void T_UnlockNew::Load() {
    state = Saved();
    if (state == State::Start) {
        Start();
    } else if (unlockNew != nullptr) {
        unlockNew->SetActive(false);
    }
}

void T_UnlockNew::Start() {
    TutorialNode::Start();
    if (unlockNew != nullptr) {
        unlockNew->SetActive(true);
    }
}

void T_UnlockNew::End() {
    TutorialNode::End();
    if (unlockNew != nullptr) unlockNew->SetActive(false);
}

}  // namespace game
