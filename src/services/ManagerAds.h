#pragma once

#include "platform/scene/Behaviour.h"

#include <functional>

namespace game {

// The one front door for advertising: banners, interstitials between screens,
// rewarded videos that grant a benefit, the app-open ad, the review prompt and the
// privacy page. The rest of the game relies only on the completion callbacks.
class ManagerAds : public platform::Behaviour {
public:
    static inline ManagerAds* ins = nullptr;

    ManagerAds() { ins = this; }
    ~ManagerAds() override {
        if (ins == this) ins = nullptr;
    }

    // Shows a rewarded video. `onComplete` runs exactly once per showing: true when
    // the reward was earned, false when the video was closed early, and at once with
    // false when no video is available.
    void ShowRewarded(std::function<void(bool)> onComplete);
    // Shows an interstitial when one is allowed and ready; `onClosed` (may be empty)
    // runs when it closes, or at once when none is shown.
    void ShowInterstitial(std::function<void()> onClosed);

    // Without an ad manager (tests of a single screen) a video is never available
    // and an interstitial never shows: the callbacks run at once.
    static void Rewarded(std::function<void(bool)> onComplete);
    static void Interstitial(std::function<void()> onClosed);

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::Services; }
};

}  // namespace game
