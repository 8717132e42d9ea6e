#pragma once

#include "ui/MenuPopup.h"
#include "platform/scene/Behaviour.h"

namespace game {

class PopEgg;
class PopEggOpen;
class PopEvolve;
class PopTame;
class PopTreasure;

// Switches the popups: at most one is on show, over whichever screen is up. A
// popup not built (null) is skipped.
class PopupManager : public platform::Behaviour {
public:
    static inline PopupManager* ins = nullptr;

    PopTame* tame = nullptr;
    PopTreasure* treasure = nullptr;
    PopEgg* egg = nullptr;
    PopEggOpen* eggOpen = nullptr;
    PopEvolve* evolve = nullptr;
    MenuPopup current = MenuPopup::None;

    PopupManager() { ins = this; }
    ~PopupManager() override {
        if (ins == this) ins = nullptr;
    }

    // The game begins with every popup hidden.
    void Start() override { ShowPopup(MenuPopup::None); }

    // Makes `menuPopup` the one popup on show (None hides them all).
    void ShowPopup(MenuPopup menuPopup);
    void HideAll() { ShowPopup(MenuPopup::None); }

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
