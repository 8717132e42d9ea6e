#pragma once

#include "ui/ControlUI.h"

namespace game {

// The evolution screen. Its widgets come with evolution.
class UIEvolve : public ControlUI {
public:
    UIEvolve() { menuUI = MenuUI::Evolve; }
};

}  // namespace game
