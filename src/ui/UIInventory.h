#pragma once

#include "ui/ControlUI.h"

namespace game {

// The inventory screen: the squad and the collection. Its widgets come with the collection screens.
class UIInventory : public ControlUI {
public:
    UIInventory() { menuUI = MenuUI::Inventory; }
};

}  // namespace game
