#pragma once

#include "platform/scene/Behaviour.h"

namespace platform::ui {
class CanvasGroup;
}

namespace game {

class Egg;

// The HUD's egg slot. Its widget, countdown and saved record come with the eggs;
// so far the calls the HUD and the screen framework make on it, each doing
// nothing yet. Its node sits in the HUD, hidden while no egg is carried.
class EggTimer : public platform::Behaviour {
public:
    platform::ui::CanvasGroup* canvasGroup = nullptr;  // dimmed by the HUD while the hero is busy
    bool hasEgg = false;                                // an egg is carried

    // The start of play: the saved record is read back.
    void OnStart() {}
    // Once a frame, from the screen framework.
    void CoolDownEgg() {}
    // A claimed egg goes into the slot.
    void SetDataEgg(Egg* /*egg*/) {}
    // Written when the app pauses or quits.
    void SaveEgg() {}

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
