#include "world/HealthAreaTutorial.h"

#include "core/Prefs.h"
#include "tutorial/TutorialController.h"

namespace game {

// Every start puts the hero on this point, and a new player crosses it on his way
// to the first battle. Before the tutorial has sent him here an entry ends
// nothing: it would end the healing step before its turn and mark the first start,
// and from the next start on the gate's step would no longer be chained, leaving
// the first gate without its hint.
void HealthAreaTutorial::TriggerPlayer() {
    TutorialController* tutorial = TutorialController::ins;
    if (tutorial != nullptr && !tutorial->skipTutorial && tutorial->healling.state == TutorialNode::State::None &&
        Prefs::FIRSTSTART() == 0) {
        return;
    }
    if (tutorial != nullptr) tutorial->healling.End();
    Prefs::FIRSTSTART(1);
}

}  // namespace game
