#pragma once

#include "ui/ControlUI.h"

namespace game {

// The evolve popup. Its widgets come with evolution.
class PopEvolve : public ControlUI {
public:
    PopEvolve() { menuPopup = MenuPopup::Evolve; }
};

}  // namespace game
