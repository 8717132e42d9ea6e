#pragma once

#include "ui/ControlUI.h"

namespace game {

// The map-choice screen. Its widgets come with map choice.
class UIChoiceMap : public ControlUI {
public:
    UIChoiceMap() { menuUI = MenuUI::ChoiceMap; }
};

}  // namespace game
