#pragma once

#include "services/ManagerAds.h"

#include <functional>

namespace game {

// The two ad calls a screen makes, through the ad manager unless a test puts its
// own video and interstitial in their place.
struct ScreenAds {
    std::function<void(std::function<void(bool)>)> rewarded = ManagerAds::Rewarded;
    std::function<void(std::function<void()>)> interstitial = ManagerAds::Interstitial;

    void Rewarded(std::function<void(bool)> onComplete) const {
        if (rewarded) rewarded(std::move(onComplete));
        else if (onComplete) onComplete(false);
    }
    void Interstitial(std::function<void()> onClosed) const {
        if (interstitial) interstitial(std::move(onClosed));
        else if (onClosed) onClosed();
    }
};

}  // namespace game
