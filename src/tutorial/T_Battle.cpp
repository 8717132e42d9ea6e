/*
 * Ties the arrow to the battle step: Load shows it again only if the step was saved in Start, and
 * Running hides it.
 */
#include "tutorial/T_Battle.h"

#include "platform/scene/Node.h"

namespace game {

void T_Battle::Load() {
    state = Saved();
    if (state == State::Start) {
        Start();
    } else if (arrow != nullptr) {
        arrow->SetActive(false);
    }
}

void T_Battle::Start() {
    TutorialNode::Start();
    if (arrow != nullptr) arrow->SetActive(true);
}

void T_Battle::Running() {
    TutorialNode::Running();
    if (arrow != nullptr) arrow->SetActive(false);
}

}  // namespace game
