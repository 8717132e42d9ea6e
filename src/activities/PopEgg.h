#pragma once

#include "ui/ControlUI.h"

namespace game {

// The popup of an egg found in the world. Its widgets come with eggs.
class PopEgg : public ControlUI {
public:
    PopEgg() { menuPopup = MenuPopup::Egg; }
};

}  // namespace game
