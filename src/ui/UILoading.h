#pragma once

#include "ui/ControlUI.h"

namespace game {

// The loading screen at the start of play.
class UILoading : public ControlUI {
public:
    UILoading() { menuUI = MenuUI::Loading; }
};

}  // namespace game
