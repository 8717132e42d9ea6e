#pragma once

#include "tutorial/TutorialNode.h"

namespace game {

// The step that opens the first new land through its gate.
class T_UnlockNew : public TutorialNode {};

}  // namespace game
