#pragma once

#include "data/AreaData.h"
#include "ui/ControlUI.h"

namespace game {

class LandControl;

// The fishing mini-game's screen. Its widgets and the throw come with fishing; so
// far the table and the calls the HUD and the screen framework make.
class UIFishing : public ControlUI {
public:
    UIFishing() { menuUI = MenuUI::Fishing; }

    AreaData fishingData;  // the land's fishing table; on a catch, the caught monster

    // The hero reached a fishing point of `landF` (none: only stored).
    void SetFishingData(LandControl* /*landF*/) {}
    // The throw, once the wipe into fishing has cleared.
    void OnShow() {}
};

}  // namespace game
