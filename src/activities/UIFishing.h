#pragma once

#include "ui/ControlUI.h"

namespace game {

// The fishing mini-game's screen. Its widgets come with fishing.
class UIFishing : public ControlUI {
public:
    UIFishing() { menuUI = MenuUI::Fishing; }
};

}  // namespace game
