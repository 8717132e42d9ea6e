#include "services/ManagerAds.h"

namespace game {

// No ad network yet: nothing is ever available.
void ManagerAds::ShowRewarded(std::function<void(bool)> onComplete) {
    if (onComplete) onComplete(false);
}

void ManagerAds::ShowInterstitial(std::function<void()> onClosed) {
    if (onClosed) onClosed();
}

void ManagerAds::Rewarded(std::function<void(bool)> onComplete) {
    if (ins != nullptr) ins->ShowRewarded(std::move(onComplete));
    else if (onComplete) onComplete(false);
}

void ManagerAds::Interstitial(std::function<void()> onClosed) {
    if (ins != nullptr) ins->ShowInterstitial(std::move(onClosed));
    else if (onClosed) onClosed();
}

}  // namespace game
