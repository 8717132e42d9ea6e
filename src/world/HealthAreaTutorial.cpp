#include "world/HealthAreaTutorial.h"

#include "core/Prefs.h"
#include "tutorial/TutorialController.h"

namespace game {

void HealthAreaTutorial::TriggerPlayer() {
    if (TutorialController::ins != nullptr) TutorialController::ins->healling.End();
    Prefs::FIRSTSTART(1);
}

}  // namespace game
