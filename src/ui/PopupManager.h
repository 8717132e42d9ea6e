#pragma once

#include "ui/MenuPopup.h"
#include "platform/scene/Behaviour.h"

namespace game {

class PopTreasure;

// Switches the popups, at most one at a time. So far the treasure popup and which
// popup is up; the popups themselves come with the interface.
class PopupManager : public platform::Behaviour {
public:
    static inline PopupManager* ins = nullptr;

    PopTreasure* treasure = nullptr;
    MenuPopup current = MenuPopup::None;

    PopupManager() { ins = this; }
    ~PopupManager() override {
        if (ins == this) ins = nullptr;
    }

    void ShowPopup(MenuPopup menuPopup) { current = menuPopup; }
    void HideAll() { ShowPopup(MenuPopup::None); }

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
