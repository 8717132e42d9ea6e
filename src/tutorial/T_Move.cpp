/*
 * Shows the drag overlay for a step that needs no trigger: Load starts it from None as well as
 * from Start. End hides the overlay but leaves the canvas on; Tu_DragMove::Click turns that off.
 */
#include "tutorial/T_Move.h"

#include "tutorial/TutorialController.h"
#include "tutorial/Tu_DragMove.h"

namespace game {

void T_Move::Load() {
    state = Saved();
    if (state == State::None || state == State::Start) {
        Start();
    } else if (dragMove != nullptr) {
        dragMove->ShowTutorial(false);
    }
}

void T_Move::Start() {
    TutorialNode::Start();
    if (dragMove != nullptr) dragMove->ShowTutorial(true);
    if (TutorialController::ins != nullptr) TutorialController::ins->SetCanvas(true);
}

void T_Move::End() {
    TutorialNode::End();
    if (dragMove != nullptr) dragMove->ShowTutorial(false);
}

}  // namespace game
