#include "world/TutorialLand.h"

#include "platform/scene/Node.h"
#include "tutorial/TutorialController.h"

namespace game {

void TutorialLand::FirstLand() {
    GetNode().SetActive(true);
    HideAllGate();
    InitBattleArea();
    EggStep();
    // The tutorial battle shows the gates when it is won. Once it has been won they
    // show at every start, whatever became of the later steps: a player who
    // restarts before reaching the gate, or who began paying and left before the
    // price was met, must still find it.
    auto* tutorial = TutorialController::ins;
    if (tutorial == nullptr || tutorial->skipTutorial || tutorial->battle.state == TutorialNode::State::End ||
        tutorial->unlockNew.state != TutorialNode::State::None) {
        ShowGate();
    }
}

}  // namespace game
