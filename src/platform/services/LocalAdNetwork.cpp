/*
 * Acts as an ad network driven by Tick. Loads and refusals do not answer inside the call: they
 * queue a closure with After, and Tick runs it when its time is up. Showing an ad only records it;
 * Tick opens it, and a later Tick or the overlay's close ends it through Finish. One full-screen
 * ad at a time is tracked in showing, opened and appOpen. Init has to run before an overlay ad is
 * shown, since it connects the overlay's close to Finish.
 */
#include "platform/services/LocalAdNetwork.h"

#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

namespace platform::services {

namespace {

constexpr int NoFill = 509;  // the code ad networks use for "no ad to serve"

// A loaded app-open ad; it shows through the network that served it.
class LocalAppOpenAd : public AppOpenAd {
public:
    LocalAppOpenAd(LocalAdNetwork* network, std::weak_ptr<bool> alive) : network(network), alive(std::move(alive)) {}

    void Show() override {
        // The flag expires with the network, so an ad that its holder kept longer does nothing
        // here instead of following a dangling pointer.
        if (alive.expired()) return;
        network->ShowAppOpen(self.lock());
    }

    // Weak, because an ad owning itself would never be freed. LoadAppOpenAd sets it once the ad
    // has an owner, and Show needs it to give the network a share in the ad.
    std::weak_ptr<AppOpenAd> self;

private:
    LocalAdNetwork* network;
    std::weak_ptr<bool> alive;
};

ImpressionData OurImpression(const char* unit) {
    // Our own ads earn nothing, but they report like any other so the revenue path runs.
    ImpressionData data;
    data.adNetwork = "local";
    data.adUnit = unit;
    data.placement = "DefaultPlacement";
    data.instanceName = "Sponsored";
    data.revenue = 0.0;
    data.rawData = nlohmann::json{{"adNetwork", data.adNetwork}, {"adUnit", unit}, {"revenue", 0.0}}.dump();
    return data;
}

}  // namespace

LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::ValidateIntegration() { Log::Info("Ads: local network, nothing to validate"); }

void LocalAdNetwork::Init(const std::string& /*appKey*/) {
    overlay.onClosed = [this](bool completed) { Finish(completed); };
    // Zero seconds still means the next Tick, so the caller can finish its setup before the
    // completion arrives.
    After(0.0f, [this] { Call(callbacks.sdkInitializationCompleted); });
}

void LocalAdNetwork::LoadInterstitial() {
    // While a load runs or an ad waits, a further request is dropped and gets no answer of its
    // own.
    if (interstitialLoading || interstitialReady) return;
    interstitialLoading = true;
    After(Fills() ? LoadSeconds : NoFillSeconds, [this] {
        interstitialLoading = false;
        if (Fills()) {
            interstitialReady = true;
            Call(callbacks.interstitialReady);
        } else if (callbacks.interstitialLoadFailed) {
            callbacks.interstitialLoadFailed({NoFill, "No fill"});
        }
    });
}

// Works like LoadInterstitial, except that no fill is told through rewardedUnavailable, which
// carries no error.
void LocalAdNetwork::LoadRewardedVideo() {
    if (rewardedLoading || rewardedReady) return;
    rewardedLoading = true;
    After(Fills() ? LoadSeconds : NoFillSeconds, [this] {
        rewardedLoading = false;
        if (Fills()) {
            rewardedReady = true;
            Call(callbacks.rewardedAvailable);
        } else {
            Call(callbacks.rewardedUnavailable);
        }
    });
}

void LocalAdNetwork::ShowInterstitial() {
    // A refusal because another ad covers the screen keeps the loaded interstitial, which can be
    // shown later.
    if (!interstitialReady || FullScreenShowing()) {
        After(0.0f, [this] {
            if (callbacks.interstitialShowFailed) callbacks.interstitialShowFailed({NoFill, "No interstitial ready"});
        });
        return;
    }
    // The ad is used up here, so the next one can be loaded while this one is still on show.
    interstitialReady = false;
    showing = Showing::Interstitial;
    opened = false;
}

void LocalAdNetwork::ShowRewardedVideo() {
    if (!rewardedReady || FullScreenShowing()) {
        After(0.0f, [this] {
            if (callbacks.rewardedShowFailed) callbacks.rewardedShowFailed({NoFill, "No rewarded video available"});
        });
        return;
    }
    rewardedReady = false;
    showing = Showing::Rewarded;
    opened = false;
}

void LocalAdNetwork::LoadAppOpenAd(const std::string& /*adUnitId*/, ScreenOrientation /*orientation*/,
                                   LoadCompletion done) {
    // No guard as in the other loads: each call gets its own answer and, on a fill, its own ad.
    After(Fills() ? LoadSeconds : NoFillSeconds, [this, done = std::move(done)] {
        if (!Fills()) {
            done(nullptr, std::string("No fill"));
            return;
        }
        auto ad = std::make_shared<LocalAppOpenAd>(this, alive);
        ad->self = ad;
        done(ad, std::nullopt);
    });
}

void LocalAdNetwork::ShowAppOpen(std::shared_ptr<AppOpenAd> ad) {
    // Asked twice before it opened: it is already on its way.
    if (ad == nullptr || ad == appOpen) return;
    if (FullScreenShowing()) {
        After(0.0f, [ad] {
            if (ad->onAdFullScreenContentFailed) ad->onAdFullScreenContentFailed("Another ad is on show");
        });
        return;
    }
    // Sharing ownership keeps the ad and its callbacks alive while it is on show, even if the
    // caller lets go of it.
    appOpen = std::move(ad);
    showing = Showing::AppOpen;
    opened = false;
}

void LocalAdNetwork::LoadBanner(BannerPosition position) {
    After(Fills() ? LoadSeconds : NoFillSeconds, [this, position] {
        if (!Fills()) {
            if (callbacks.bannerLoadFailed) callbacks.bannerLoadFailed({NoFill, "No fill"});
            return;
        }
        // Without a scene nothing is drawn, yet the load still reports success.
        if (scene != nullptr) banner.Show(*scene, position);
        Call(callbacks.bannerLoaded);
    });
}

void LocalAdNetwork::DestroyBanner() { banner.Destroy(); }

void LocalAdNetwork::OnApplicationPause(bool paused) { Log::Info("Ads: local network {}", paused ? "paused" : "resumed"); }

void LocalAdNetwork::Open() {
    opened = true;
    if (onFullScreen) onFullScreen(true);
    // With a scripted policy or no scene nothing is drawn, but the callbacks below run just the
    // same.
    if (policy == AdPolicy::Overlay && scene != nullptr) {
        overlay.Show(*scene, showing == Showing::Rewarded       ? SponsoredOverlay::Kind::Rewarded
                             : showing == Showing::Interstitial ? SponsoredOverlay::Kind::Interstitial
                                                                : SponsoredOverlay::Kind::AppOpen);
    }
    switch (showing) {
        case Showing::Interstitial:
            Call(callbacks.interstitialOpened);
            Call(callbacks.interstitialShowSucceeded);
            if (callbacks.impressionDataReady) callbacks.impressionDataReady(OurImpression("interstitial"));
            break;
        case Showing::Rewarded:
            Call(callbacks.rewardedOpened);
            Call(callbacks.rewardedStarted);
            if (callbacks.impressionDataReady) callbacks.impressionDataReady(OurImpression("rewarded_video"));
            break;
        case Showing::AppOpen:
            Call(appOpen->onAdFullScreenContentOpened);
            Call(appOpen->onAdImpressionRecorded);
            if (appOpen->onAdPaid) appOpen->onAdPaid(0, "USD");
            break;
        case Showing::Nothing: break;
    }
}

void LocalAdNetwork::Finish(bool completed) {
    // The state is copied out and cleared before the callbacks run, so a close handler can show
    // the next ad at once without Finish wiping it afterwards.
    Showing was = showing;
    std::shared_ptr<AppOpenAd> ad = std::move(appOpen);
    showing = Showing::Nothing;
    opened = false;
    // Back in the foreground first, as on a phone: the close arrives in a running app.
    if (onFullScreen) onFullScreen(false);
    switch (was) {
        case Showing::Interstitial: Call(callbacks.interstitialClosed); break;
        case Showing::Rewarded:
            // A video closed early skips both the end and the reward; rewardedClosed comes either
            // way, and last.
            if (completed) {
                Call(callbacks.rewardedEnded);
                if (callbacks.rewardedRewarded) callbacks.rewardedRewarded({"Reward", 1});
            }
            Call(callbacks.rewardedClosed);
            break;
        case Showing::AppOpen:
            if (ad != nullptr) Call(ad->onAdFullScreenContentClosed);
            break;
        case Showing::Nothing: break;
    }
}

void LocalAdNetwork::Tick(float realDt) {
    // Answers due this frame; those they ask for wait at least until the next.
    due.clear();
    // Due answers are moved out before they run, because one that calls After would grow this
    // vector during the walk. At 0.1 s a frame, a 0.25 s load falls to 0.15, 0.05, then below
    // zero, and answers on the third Tick.
    for (auto it = later.begin(); it != later.end();) {
        it->left -= realDt;
        if (it->left <= 0.0f) {
            due.push_back(std::move(*it));
            it = later.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& answer : due) answer.run();
    // Frees what the closures captured now rather than at the next Tick.
    due.clear();

    if (showing == Showing::Nothing) return;
    // An answer run above may have just shown an ad, which then opens in this same Tick. Its end
    // has to wait for a later one.
    if (!opened) {
        Open();
        return;
    }
    if (policy == AdPolicy::Overlay) {
        overlay.Tick(realDt);
        // Without a scene there is nobody to press anything: the ad plays to its end.
        if (scene == nullptr) Finish(true);
    } else {
        Finish(policy == AdPolicy::Reward);
    }
}

}  // namespace platform::services
