#include "tutorial/T_Evolve.h"

#include "tutorial/TutorialController.h"
#include "tutorial/Tu_Evolve.h"

namespace game {

// The overlay needs a pet box to sit on, so a restart never brings it back: the
// next pet that can evolve starts the step again.
void T_Evolve::Load() {
    state = Saved();
    if (tuEvolve != nullptr) tuEvolve->ShowTutorial(false);
    if (TutorialController::ins != nullptr) TutorialController::ins->completeEvolve = state == State::End;
}

void T_Evolve::Start() {
    TutorialNode::Start();
    if (TutorialController::ins != nullptr) TutorialController::ins->SetCanvas(true);
    if (tuEvolve != nullptr) tuEvolve->ShowTutorial(true);
}

void T_Evolve::End() {
    TutorialNode::End();
    if (tuEvolve != nullptr) tuEvolve->ShowTutorial(false);
    if (TutorialController::ins != nullptr) {
        TutorialController::ins->SetCanvas(false);
        TutorialController::ins->completeEvolve = true;
    }
}

}  // namespace game
