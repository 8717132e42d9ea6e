#pragma once

#include "world/Gate.h"

namespace game {

// The gate of the tutorial land; paying it also ends the tutorial's unlock step.
class Gatetutorial : public Gate {};

}  // namespace game
