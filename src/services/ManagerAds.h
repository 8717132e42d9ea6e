#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/services/AdMediation.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace platform::services {
class AdMediation;
class Analytics;
class Attribution;
class Reachability;
class ReviewService;
class UrlOpener;
struct ReviewInfo;
}  // namespace platform::services

namespace game {

// The one front door for advertising: banners, interstitials between screens,
// rewarded videos that grant a benefit, the app-open ad, the review prompt and the
// privacy page. The rest of the game relies only on the completion callbacks.
class ManagerAds : public platform::Behaviour {
public:
    static inline ManagerAds* ins = nullptr;

    ManagerAds() { ins = this; }
    ~ManagerAds() override;

    // --- settings (content/game.json, section "ads") ---
    std::string appKeyAndroid;
    std::string appKeyIOS;
    std::string appKeyUnexpected = "unexpected_platform";
    bool enableTestMode = false;
    bool autoStartBanner = true;
    platform::services::BannerPosition bannerPosition = platform::services::BannerPosition::Bottom;
    std::string privacyPolicyUrl;
    // --- state ---
    std::string appKey;
    platform::services::ReviewService* reviewManager = nullptr;
    std::shared_ptr<platform::services::ReviewInfo> playReviewInfo;
    bool interstitialIsCountingDown = false;
    // The remote value holding the seconds between two interstitials.
    std::string show_interstitial_ads_interval = "show_interstitial_ads_interval";
    bool receivedRewardComplete = false;
    std::function<void()> OnInterstitialClosed;
    std::function<void(bool)> OnCompleteRewardMethod;
    bool showBannerInternet = false;  // the banner was rebuilt for this spell of reachability
    // A full-screen ad was asked for and has not closed yet: coming back to the
    // foreground now is the ad ending, not the player returning.
    bool showAppOpen = false;

    // Reads the "ads" settings; unknown or missing entries keep their defaults.
    void ReadSettings(const nlohmann::json& ads);

    // Shows a rewarded video. `onComplete` runs exactly once per showing: true when
    // the reward was earned, false when the video was closed early, and at once with
    // false when no video is available.
    void ShowRewarded(std::function<void(bool)> onComplete);
    // Shows an interstitial when one is allowed and ready; `onClosed` (may be empty)
    // runs when it closes, or at once when none is shown.
    void ShowInterstitial(std::function<void()> onClosed);
    void ShowAppOpen();
    void ShowBanner();
    void HideBanner();
    void ShowPrivacyPolicy();
    void RateApp();
    void WaitingToInterstitialAds();
    void OnApplicationPause(bool paused);

    // Without an ad manager (tests of a single screen) a video is never available
    // and an interstitial never shows: the callbacks run at once.
    static void Rewarded(std::function<void(bool)> onComplete);
    static void Interstitial(std::function<void()> onClosed);

    // The remote interval, in seconds, as read now.
    double InterstitialInterval() const;

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::Services; }
    void Start() override;
    void Update(float dt) override;

    // --- the mediation service's callbacks with an effect ---
    void RewardedVideoAdRewardedEvent(const platform::services::AdReward& reward);
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent(const platform::services::AdError& error);
    void InterstitialAdClosedEvent();
    void InterstitialOnAdClosedEvent();
    void InterstitialAdShowFailedEvent(const platform::services::AdError& error);
    void InterstitialAdLoadFailedEvent(const platform::services::AdError& error);
    void BannerOnAdLoadFailedEvent(const platform::services::AdError& error);
    void ImpressionDataReadyEvent(const platform::services::ImpressionData& impression);

private:
    void Init();
    void CompleteInterstitial();
    void CompleteRewardedVideo(bool earned);
    void LogAdEvent(const char* event) const;
    platform::Routine IeBanner();
    platform::Routine IeInterstitialCountDown(double seconds);
    platform::Routine IERequestReviews();

    platform::services::AdMediation* mediation = nullptr;
    platform::services::Reachability* reachability = nullptr;
    platform::services::UrlOpener* urlOpener = nullptr;
    platform::RoutineHandle countDown;
};

}  // namespace game
