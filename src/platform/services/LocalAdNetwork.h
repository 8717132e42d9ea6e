#pragma once

#include "platform/services/AdMediation.h"
#include "platform/services/AdPolicy.h"
#include "platform/services/AppOpenAdService.h"
#include "platform/services/BannerStrip.h"
#include "platform/services/SponsoredOverlay.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Scene;
}

namespace platform::services {

// The ad network that ships with the game: it serves our own sponsored ads, so it
// needs no network and no account. With AdPolicy::Overlay a full-screen ad is the
// sponsored overlay and the person at the screen plays it; with a scripted policy
// every ad answers the same way, one frame after it opens.
//
// Like a phone's ad network, a full-screen ad takes the app to the background
// while it covers it: `onFullScreen(true)` when it opens, `onFullScreen(false)`
// as it closes, before the close callbacks. Loads answer after LoadSeconds
// (a fill) or NoFillSeconds (none).
class LocalAdNetwork : public AdMediation, public AppOpenAdService {
public:
    static constexpr float LoadSeconds = 0.25f;
    // "No fill" takes longer to come back, so a caller that asks again at once
    // (as the ad manager does) is not answered every few frames.
    static constexpr float NoFillSeconds = 5.0f;

    LocalAdNetwork(AdPolicy policy) : policy(policy) {}
    ~LocalAdNetwork() override;

    // Where the overlay and the banner are drawn. Until then nothing is shown.
    void Attach(Scene& target) { scene = &target; }
    AdPolicy Policy() const { return policy; }

    std::function<void(bool covered)> onFullScreen;

    // Once a frame, with the frame's real seconds.
    void Tick(float realDt);
    bool FullScreenShowing() const { return showing != Showing::Nothing; }
    bool BannerShowing() const { return banner.Showing(); }
    // The app went to the background or came back (the app-open service's notifier).
    void ApplicationState(AppState state) {
        if (appStateChanged) appStateChanged(state);
    }

    // --- AdMediation ---
    void ValidateIntegration() override;
    void Init(const std::string& appKey) override;
    void LoadInterstitial() override;
    // Nothing else can show while a full-screen ad is on show.
    bool IsInterstitialReady() const override { return interstitialReady && !FullScreenShowing(); }
    void ShowInterstitial() override;
    void LoadRewardedVideo() override;
    bool IsRewardedVideoAvailable() const override { return rewardedReady && !FullScreenShowing(); }
    void ShowRewardedVideo() override;
    void LoadBanner(BannerPosition position) override;
    void DestroyBanner() override;
    void OnApplicationPause(bool paused) override;

    // --- AppOpenAdService ---
    void Initialize() override {}
    void LoadAppOpenAd(const std::string& adUnitId, ScreenOrientation orientation, LoadCompletion done) override;

    // Shows a loaded app-open ad (LocalAppOpenAd::Show).
    void ShowAppOpen(std::shared_ptr<AppOpenAd> ad);

private:
    enum class Showing { Nothing, Interstitial, Rewarded, AppOpen };

    struct Later {
        float left;
        std::function<void()> run;
    };

    bool Fills() const { return policy != AdPolicy::None; }
    void After(float seconds, std::function<void()> run) { later.push_back({seconds, std::move(run)}); }
    void Open();
    void Finish(bool completed);
    static void Call(const std::function<void()>& f) {
        if (f) f();
    }

    AdPolicy policy;
    Scene* scene = nullptr;
    SponsoredOverlay overlay;
    BannerStrip banner;
    std::vector<Later> later;
    std::vector<Later> due;  // Tick's answers of this frame, kept so a frame allocates nothing
    bool interstitialReady = false, interstitialLoading = false;
    bool rewardedReady = false, rewardedLoading = false;
    Showing showing = Showing::Nothing;
    bool opened = false;
    std::shared_ptr<AppOpenAd> appOpen;  // the one on show
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // for ads that outlive the network
};

}  // namespace platform::services
