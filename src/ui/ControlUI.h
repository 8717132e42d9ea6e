#pragma once

#include "ui/MenuPopup.h"
#include "ui/MenuUI.h"
#include "platform/scene/Behaviour.h"

namespace game {

// The base of every screen and popup: a component on the root node of its widget
// tree. Screens and popups live for the whole game; showing and hiding only
// switches their node on and off. UIManager switches screens by `menuUI`,
// PopupManager popups by `menuPopup`.
class ControlUI : public platform::Behaviour {
public:
    MenuUI menuUI = MenuUI::None;           // the screen value it is shown under (None for popups)
    MenuPopup menuPopup = MenuPopup::None;  // the popup value it is shown under (None for screens)

    // Switches the node on or off. Overrides call this first, then do their own
    // show work. Every screen is told on every switch, so hiding one that is
    // already hidden must do nothing, and showing the one on show runs its show
    // work again.
    virtual void ActiveShow(bool value);
    // Whether it is on show.
    virtual bool Showing() const;

    void ShowUI();
    void ShowPopup();

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
