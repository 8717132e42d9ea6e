#pragma once

#include <functional>
#include <string>

namespace platform::services {

// What an ad network reports when something went wrong.
struct AdError {
    int code = 0;
    std::string description;
};

// The reward a rewarded video carries.
struct AdReward {
    std::string name;
    int amount = 0;
};

// Revenue of one shown ad, as the network measured it.
struct ImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string placement;
    std::string instanceName;
    double revenue = 0.0;  // US dollars
    std::string rawData;   // the network's own record (JSON text)

    std::string ToString() const;
};

enum class BannerPosition { Top, Bottom };

// The life-cycle callbacks of an ad-mediation service, delivered on the main
// thread. The one subscriber sets the ones it wants; unset ones are skipped.
struct AdMediationCallbacks {
    std::function<void()> sdkInitializationCompleted;

    std::function<void()> interstitialReady;
    std::function<void(const AdError&)> interstitialLoadFailed;
    std::function<void()> interstitialOpened;
    std::function<void()> interstitialShowSucceeded;
    std::function<void(const AdError&)> interstitialShowFailed;
    std::function<void()> interstitialClicked;
    std::function<void()> interstitialClosed;

    std::function<void()> rewardedAvailable;
    std::function<void()> rewardedUnavailable;
    std::function<void()> rewardedOpened;
    std::function<void()> rewardedStarted;
    std::function<void()> rewardedEnded;
    std::function<void(const AdReward&)> rewardedRewarded;
    std::function<void(const AdError&)> rewardedShowFailed;
    std::function<void()> rewardedClicked;
    std::function<void()> rewardedClosed;

    std::function<void()> bannerLoaded;
    std::function<void(const AdError&)> bannerLoadFailed;
    std::function<void()> bannerClicked;

    std::function<void(const ImpressionData&)> impressionDataReady;
};

// An ad-mediation service: loads and shows interstitials, rewarded videos and
// banners and reports their life cycle through `callbacks`.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    AdMediationCallbacks callbacks;

    virtual void ValidateIntegration() = 0;
    virtual void Init(const std::string& appKey) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    // A banner of the standard size; shown once loaded.
    virtual void LoadBanner(BannerPosition position) = 0;
    virtual void DestroyBanner() = 0;

    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace platform::services
