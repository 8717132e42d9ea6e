#include "world/TutorialLand.h"

#include "platform/scene/Node.h"
#include "tutorial/TutorialController.h"

namespace game {

void TutorialLand::FirstLand() {
    GetNode().SetActive(true);
    HideAllGate();
    InitBattleArea();
    EggStep();
    // The tutorial battle shows the gates when it is won. Once the unlock step has
    // been reached they show at every start: a player who began paying and left
    // before the price was met must still find the gate next time.
    auto* tutorial = TutorialController::ins;
    if (tutorial == nullptr || tutorial->unlockNew.state != TutorialNode::State::None) ShowGate();
}

}  // namespace game
