#pragma once

#include "activities/Egg.h"
#include "activities/EggTimer.h"
#include "ui/ButtonGamePlay.h"
#include "platform/render/Color.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/ControlUI.h"

#include <vector>

namespace game {

class BattleArea;
class BicycleTrigger;
class BoxUIInfoPet;

// The play screen over the world. So far it holds the squad boxes, the context
// button choice, the bicycle the hero stands at, the busy/free switch and the
// bonus countdown values the game sends; its widgets come with the HUD.
class UIGamePlay : public ControlUI {
public:
    UIGamePlay() { menuUI = MenuUI::GamePlay; }

    std::vector<BoxUIInfoPet*> infoPets;  // element i shows squad slot i
    BicycleTrigger* bicycleTrigger = nullptr;
    ButtonGamePlay shownButton = ButtonGamePlay::None;
    bool busy = false;          // the busy state of the HUD's buttons
    float timeCoin = 0.0f;      // last countdown values sent, seconds
    float timeSpeed = 0.0f;
    float timeDmg = 0.0f;
    // Frames of the overhead displays, entry 0 normal, 1 rare, 2 evolved: health
    // bars, pet level badges and wild monster level badges.
    std::vector<platform::Color> borderHealth{platform::Color::Rgb(0x2b2b33), platform::Color::Rgb(0x3d8bff),
                                              platform::Color::Rgb(0xffb300)};
    std::vector<platform::Color> borderLevel{platform::Color::Rgb(0x4caf50), platform::Color::Rgb(0x3d8bff),
                                             platform::Color::Rgb(0xffb300)};
    std::vector<platform::Color> borderLevelEnemy{platform::Color::Rgb(0xe53935), platform::Color::Rgb(0x8e24aa),
                                                  platform::Color::Rgb(0xffb300)};
    BattleArea* _battleAreaRare = nullptr;  // the rare area the hero stands in
    bool healingShown = false;              // the healing button group is up

    void ShowButton(ButtonGamePlay gp) { shownButton = gp; }
    void SetBycycle(BicycleTrigger* bicycle) {
        bicycleTrigger = bicycle;
        ShowButton(bicycle != nullptr ? ButtonGamePlay::Drive : ButtonGamePlay::None);
    }
    // The hero entered (true) or left (false) an area holding a rare monster.
    void SetFightRare(bool onBattle, BattleArea* battleArea) {
        _battleAreaRare = onBattle ? battleArea : nullptr;
        ShowButton(onBattle ? ButtonGamePlay::FightRare : ButtonGamePlay::None);
    }
    void BtnHeallingShow(bool value) { healingShown = value; }
    void TimeCoin(float t) { timeCoin = t; }
    void TimeSpeed(float t) { timeSpeed = t; }
    void TimeDmg(float t) { timeDmg = t; }
    void ButtonOnPlayerBusy() {
        busy = true;
        SetEggTimerBusy(true);
    }
    void ButtonOnPlayerFreeTime() {
        busy = false;
        SetEggTimerBusy(false);
    }

    // --- the egg slot and the egg the hero stands at ---
    EggTimer* eggTimer = nullptr;
    Egg* eggTrigger = nullptr;

    // The hero reached (an egg) or left (null) an egg spot. While an egg is carried
    // the spot shows its own notice instead of the claim button.
    void SetEgg(Egg* egg) {
        if (egg == nullptr) {
            ShowButton(ButtonGamePlay::None);
        } else if (eggTimer != nullptr && eggTimer->hasEgg) {
            egg->ShowPopCanvas();
        } else {
            eggTrigger = egg;
            ShowButton(ButtonGamePlay::Egg);
        }
    }
    // The claim button.
    void ClaimEgg() {
        if (eggTrigger == nullptr || eggTimer == nullptr) return;
        eggTimer->SetDataEgg(*eggTrigger);
        eggTrigger->Claim();
        eggTrigger = nullptr;
        ShowButton(ButtonGamePlay::None);
    }
    // A busy hero cannot open his egg: the slot is dimmed and takes no taps.
    void SetEggTimerBusy(bool value) {
        if (eggTimer == nullptr || eggTimer->canvasGroup == nullptr) return;
        eggTimer->canvasGroup->alpha = value ? 0.5f : 1.0f;
        eggTimer->canvasGroup->interactable = !value;
        eggTimer->canvasGroup->blocksRaycasts = !value;
    }

};

}  // namespace game
