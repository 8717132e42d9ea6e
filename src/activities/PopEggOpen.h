#pragma once

#include "ui/ControlUI.h"

namespace game {

// The popup that opens a ready egg. Its widgets come with eggs.
class PopEggOpen : public ControlUI {
public:
    PopEggOpen() { menuPopup = MenuPopup::EggOpen; }
};

}  // namespace game
