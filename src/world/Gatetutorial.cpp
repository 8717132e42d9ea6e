/*
 * Starts the ordinary payment, then ends the unlock step even if Gate::TriggerGate returned early.
 */
#include "world/Gatetutorial.h"

#include "tutorial/TutorialController.h"

namespace game {

void Gatetutorial::TriggerGate() {
    Gate::TriggerGate();
    if (TutorialController::ins != nullptr) TutorialController::ins->unlockNew.End();
}

}  // namespace game
