#pragma once

#include "data/AreaData.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Scene.h"
#include "ui/ControlUI.h"

#include <string>

namespace platform {
class Animator;
class Node;
namespace ui {
class Slider;
}
}  // namespace platform

namespace game {

class LandControl;

// The fishing mini-game's screen: the rod on its stage, a bar and a tap area. After
// the throw the bar drains one unit a second and every tap adds 0.4; a full bar
// catches a monster of the land's fishing table, an empty one loses it. Widgets:
// "BtnTap" (the tap area), "barFishing", "tap" (the hint).
class UIFishing : public ControlUI {
public:
    static constexpr float BarMax = 5.0f;          // units of a full bar
    static constexpr float TapGain = 0.4f;         // units a tap adds
    static constexpr float ThrowSeconds = 1.5f;    // from the throw until taps count
    static constexpr float SecondWooshDelay = 0.5f;  // seconds after a catch the line whooshes again
    // The rod's animation parameters.
    static inline const std::string StartFishingId = "StartFishing";
    static inline const std::string PullId = "Pull";
    static inline const std::string CompleteId = "Complete";

    UIFishing() { menuUI = MenuUI::Fishing; }

    platform::Animator* animCau = nullptr;  // the rod's animator
    AreaData fishingData;                   // the land's fishing table; on a catch, the caught monster

    // Builds the screen's widgets under `parent`, hidden until it is shown.
    static UIFishing& Create(platform::Scene& scene, platform::Node* parent);

    // The hero reached a fishing point of `landF` (none: only stored).
    void SetFishingData(LandControl* landF);
    void ActiveShow(bool value) override;
    // The throw, once the wipe into fishing has cleared (and not before the screen
    // has been reset after its interstitial).
    void OnShow();
    // The tap area.
    void TapToFishing();

    float BarValue() const;
    bool CanTap() const { return canTap; }
    bool TapHintShown() const;
    LandControl* LandFishing() const;

    void Update(float dt) override;

private:
    void ResetAfterInterstitial();
    platform::Routine IeThrow();
    void Throw();

    platform::ui::Slider* barFishing = nullptr;
    platform::Node* tap = nullptr;
    LandControl* landFishing = nullptr;
    platform::NodeRef landRef;  // the land lives in a map scene: checked before use
    bool finish = false;  // the bar is frozen
    bool canTap = false;  // taps count
    bool ready = false;   // reset after the interstitial; the throw may come
    bool throwWaiting = false;  // the wipe ended before the reset
    bool oceanPlaying = false;
};

}  // namespace game
