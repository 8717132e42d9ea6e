#pragma once

#include "tutorial/TutorialNode.h"

namespace game {

// The step that sends the hero to a healing point.
class T_Healling : public TutorialNode {};

}  // namespace game
