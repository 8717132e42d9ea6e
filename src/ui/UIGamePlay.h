#pragma once

#include "ui/ButtonGamePlay.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace game {

class BicycleTrigger;
class BoxUIInfoPet;

// The play screen over the world. So far it holds the squad boxes, the context
// button choice, the bicycle the hero stands at, the busy/free switch and the
// bonus countdown values the game sends; its widgets come with the HUD.
class UIGamePlay : public platform::Behaviour {
public:
    std::vector<BoxUIInfoPet*> infoPets;  // element i shows squad slot i
    BicycleTrigger* bicycleTrigger = nullptr;
    ButtonGamePlay shownButton = ButtonGamePlay::None;
    bool busy = false;          // the busy state of the HUD's buttons
    float timeCoin = 0.0f;      // last countdown values sent, seconds
    float timeSpeed = 0.0f;
    float timeDmg = 0.0f;

    void ShowButton(ButtonGamePlay gp) { shownButton = gp; }
    void SetBycycle(BicycleTrigger* bicycle) {
        bicycleTrigger = bicycle;
        ShowButton(bicycle != nullptr ? ButtonGamePlay::Drive : ButtonGamePlay::None);
    }
    void TimeCoin(float t) { timeCoin = t; }
    void TimeSpeed(float t) { timeSpeed = t; }
    void TimeDmg(float t) { timeDmg = t; }
    void ButtonOnPlayerBusy() { busy = true; }
    void ButtonOnPlayerFreeTime() { busy = false; }

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
