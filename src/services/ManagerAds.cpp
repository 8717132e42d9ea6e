/*
 * Requests and shows banners, interstitials and rewarded videos through one mediation service and
 * answers the game through callbacks. Start finds the services and Init ties the service's events
 * to the methods here, which load the next ad and call back the waiting caller. After a closed
 * interstitial a pause runs, with its length read from FirebaseManager, and during it no other is
 * shown. showAppOpen tells AdmobManager that a full-screen ad took the player away. The stored
 * callbacks are taken out before they are called, so each runs at most once. Ad revenue, the
 * privacy page and the review prompt are handled here too.
 */
#include "services/ManagerAds.h"

#include "core/GameManager.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/services/Attribution.h"
#include "platform/services/Reachability.h"
#include "platform/services/ReviewService.h"
#include "platform/services/UrlOpener.h"
#include "services/AdmobManager.h"
#include "services/FirebaseManager.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace ps = platform::services;

namespace {

constexpr const char* EngineVersion = "Tamerlands engine 1";

// Empty text is blank as well, so an unset address is caught by the same test.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Falls back to 0, so an ad event is still sent when there is no GameManager.
int MapChoice() { return GameManager::ins != nullptr ? GameManager::ins->mapChoice : 0; }

}  // namespace

ManagerAds::~ManagerAds() {
    // The service outlives the scene; it must not call into a freed manager.
    if (mediation != nullptr) mediation->callbacks = {};
    // Left alone if another manager has since registered itself.
    if (ins == this) ins = nullptr;
}

void ManagerAds::ReadSettings(const nlohmann::json& ads) {
    // value() throws on anything but an object, so other settings are ignored as a whole.
    if (!ads.is_object()) return;
    appKeyAndroid = ads.value("appKeyAndroid", appKeyAndroid);
    appKeyIOS = ads.value("appKeyIOS", appKeyIOS);
    appKeyUnexpected = ads.value("appKeyUnexpected", appKeyUnexpected);
    enableTestMode = ads.value("enableTestMode", enableTestMode);
    autoStartBanner = ads.value("autoStartBanner", autoStartBanner);
    std::string position = ads.value("bannerPosition", std::string("bottom"));
    // Only the exact text "top" selects the top; "Top", any other text or a missing key gives the
    // bottom. Unlike the other settings, a missing key here does not keep the earlier value.
    bannerPosition = position == "top" ? ps::BannerPosition::Top : ps::BannerPosition::Bottom;
    privacyPolicyUrl = ads.value("privacyPolicyUrl", privacyPolicyUrl);
}

// --- start-up ---------------------------------------------------------------------------------

void ManagerAds::Start() {
    platform::Scene& scene = GetScene();
    mediation = scene.GetFacility<ps::AdMediation>();
    reachability = scene.GetFacility<ps::Reachability>();
    urlOpener = scene.GetFacility<ps::UrlOpener>();
    appKey = appKeyAndroid;
    // The pointer stays null from here on, and the methods that use the service test for it.
    // Callers of ShowInterstitial and ShowRewarded still get their answer.
    if (mediation == nullptr) {
        platform::Log::Warning("ManagerAds: no ad service; no ad will show");
        return;
    }
    mediation->ValidateIntegration();
    platform::Log::Info("ManagerAds: {}", EngineVersion);
    mediation->Init(appKey);
    Init();
}

void ManagerAds::Init() {
    // Reached only from Start after its null check, so mediation is used here without another
    // test.
    auto& c = mediation->callbacks;
    // Makes a handler that just logs its name. The pointer is captured, not the text, so it must
    // be given string literals, which live as long as the program.
    auto logOnly = [](const char* name) {
        return [name] { platform::Log::Info("ManagerAds: {}", name); };
    };
    c.sdkInitializationCompleted = logOnly("SdkInitializationCompletedEvent");
    c.interstitialReady = logOnly("InterstitialOnAdReadyEvent");
    c.interstitialLoadFailed = [this](const ps::AdError& e) { InterstitialAdLoadFailedEvent(e); };
    c.interstitialOpened = logOnly("InterstitialOnAdOpenedEvent");
    c.interstitialShowSucceeded = logOnly("InterstitialOnAdShowSucceededEvent");
    c.interstitialShowFailed = [this](const ps::AdError& e) { InterstitialAdShowFailedEvent(e); };
    c.interstitialClicked = logOnly("InterstitialOnAdClickedEvent");
    // The service reports a close twice, through its old and its new interface.
    c.interstitialClosed = [this] {
        // The order matters: the first call loads the next ad, starts the pause and runs the
        // caller's callback, and the second then clears showAppOpen. The callback therefore still
        // sees the flag as it was during the ad.
        InterstitialAdClosedEvent();
        InterstitialOnAdClosedEvent();
    };
    c.rewardedAvailable = logOnly("ReardedVideoOnAdAvailable");
    c.rewardedUnavailable = logOnly("ReardedVideoOnAdUnavailable");
    c.rewardedOpened = logOnly("RewardedVideoAdOpenedEvent");
    c.rewardedStarted = logOnly("RewardedVideoAdStartedEvent");
    c.rewardedEnded = logOnly("RewardedVideoAdEndedEvent");
    c.rewardedRewarded = [this](const ps::AdReward& r) { RewardedVideoAdRewardedEvent(r); };
    c.rewardedShowFailed = [this](const ps::AdError& e) { RewardedVideoAdShowFailedEvent(e); };
    c.rewardedClicked = logOnly("RewardedVideoAdClickedEvent");
    c.rewardedClosed = [this] { RewardedVideoAdClosedEvent(); };
    c.bannerLoaded = logOnly("BannerOnAdLoadedEvent");
    c.bannerLoadFailed = [this](const ps::AdError& e) { BannerOnAdLoadFailedEvent(e); };
    c.bannerClicked = logOnly("BannerOnAdClickedEvent");
    c.impressionDataReady = [this](const ps::ImpressionData& d) { ImpressionDataReadyEvent(d); };

    // The first loads come after the callbacks are set, so a load that fails at once still reaches
    // its handler.
    mediation->LoadInterstitial();
    mediation->LoadRewardedVideo();
    StartRoutine(IeBanner());
}

platform::Routine ManagerAds::IeBanner() {
    // The first banner waits one second after start-up. The setting is read after the wait, so a
    // change made in that second counts.
    co_await platform::Wait(1.0f);
    if (autoStartBanner) ShowBanner();
}

// Each time the network comes back the banner is rebuilt and an interstitial preloaded.
void ManagerAds::Update(float) {
    if (mediation == nullptr || reachability == nullptr) return;
    if (!reachability->IsInternetReachable()) {
        // Going offline re-arms the rebuild below; the banner itself is left as it is.
        showBannerInternet = false;
        return;
    }
    // True once the banner has been rebuilt for the current connection, so the steps below run
    // once per reconnection and not on every update.
    if (showBannerInternet) return;
    // The old banner is destroyed before a new one is requested, so the two do not stand side by
    // side.
    HideBanner();
    ShowBanner();
    mediation->LoadInterstitial();
    showBannerInternet = true;
}

void ManagerAds::ShowBanner() {
    if (mediation != nullptr) mediation->LoadBanner(bannerPosition);
}

void ManagerAds::HideBanner() {
    if (mediation != nullptr) mediation->DestroyBanner();
}

// --- interstitials ----------------------------------------------------------------------------

void ManagerAds::ShowInterstitial(std::function<void()> onClosed) {
    // The caller's onClosed runs in every case: at once during the pause or when no ad is ready,
    // otherwise after the ad closes or fails to show. Game flow can therefore continue from it
    // without knowing whether an ad appeared.
    platform::Log::Info("ManagerAds: interstitial pause running: {}", interstitialIsCountingDown);
    if (interstitialIsCountingDown) {
        // Called at once and not kept: a kept one could run a second time at the
        // close of a later interstitial.
        if (onClosed) onClosed();
        return;
    }
    if (mediation != nullptr && mediation->IsInterstitialReady()) {
        // Stored before the show call, so a close or failure reported from inside that call
        // already finds it.
        OnInterstitialClosed = std::move(onClosed);
        mediation->ShowInterstitial();
    } else if (onClosed) {
        onClosed();
    }
    // Counts requests rather than ads seen: it is also sent when none was ready, but not when the
    // pause turned the request away.
    LogAdEvent("show_interstitial_ads");
    showAppOpen = true;
}

void ManagerAds::InterstitialAdClosedEvent() {
    platform::Log::Info("ManagerAds: InterstitialAdClosedEvent");
    // The next ad is requested before the callback runs, so loading is under way while the game
    // goes on.
    if (mediation != nullptr) mediation->LoadInterstitial();
    CompleteInterstitial();
}

void ManagerAds::InterstitialOnAdClosedEvent() {
    platform::Log::Info("ManagerAds: InterstitialOnAdClosedEvent");
    // From here a return to the foreground may bring up the app-open ad again.
    showAppOpen = false;
}

void ManagerAds::InterstitialAdLoadFailedEvent(const ps::AdError& error) {
    platform::Log::Info("ManagerAds: InterstitialAdLoadFailedEvent code {} {}", error.code, error.description);
    if (mediation != nullptr) mediation->LoadInterstitial();
}

// No interstitial showed after all: the caller goes on at once, as with none ready,
// and a new one is asked for.
void ManagerAds::InterstitialAdShowFailedEvent(const ps::AdError& error) {
    platform::Log::Info("ManagerAds: InterstitialAdShowFailedEvent code {} {}", error.code, error.description);
    if (mediation != nullptr) mediation->LoadInterstitial();
    // No pause starts here, unlike after a close, so the next request may show an ad right away.
    if (OnInterstitialClosed) {
        auto closed = std::move(OnInterstitialClosed);
        OnInterstitialClosed = nullptr;
        closed();
    }
}

void ManagerAds::CompleteInterstitial() {
    // The pause is started before the caller is told, and it begins at the close of the ad, not at
    // its opening.
    WaitingToInterstitialAds();
    if (OnInterstitialClosed) {
        // Moved out and cleared before the call, so the callback may ask for another interstitial
        // without its new callback being wiped afterwards. The explicit nullptr is needed because
        // a moved-from std::function is not guaranteed to be empty.
        auto closed = std::move(OnInterstitialClosed);
        OnInterstitialClosed = nullptr;
        closed();
    }
}

void ManagerAds::WaitingToInterstitialAds() {
    // A pause still running is stopped first; its end would otherwise clear the flag in the middle
    // of the new one.
    StopRoutine(countDown);
    countDown = StartRoutine(IeInterstitialCountDown(InterstitialInterval()));
}

platform::Routine ManagerAds::IeInterstitialCountDown(double seconds) {
    // With an interval of 30, an ad closed at second 100 blocks requests until about second 130.
    // During that time ShowInterstitial only runs the callback.
    interstitialIsCountingDown = true;
    co_await platform::Wait(static_cast<float>(seconds));
    interstitialIsCountingDown = false;
}

double ManagerAds::InterstitialInterval() const {
    // Read anew for each pause, so a changed remote value applies from the next closed ad. Without
    // a FirebaseManager the interval is 0.
    return FirebaseManager::ins != nullptr ? FirebaseManager::ins->GetNumberFromRemoteConfig(show_interstitial_ads_interval)
                                           : 0.0;
}

// --- rewarded videos --------------------------------------------------------------------------

void ManagerAds::ShowRewarded(std::function<void(bool)> onComplete) {
    OnCompleteRewardMethod = std::move(onComplete);
    // Reset for each request; a reward from an earlier video would otherwise make the close
    // handler skip its false answer.
    receivedRewardComplete = false;
    if (mediation != nullptr && mediation->IsRewardedVideoAvailable()) {
        mediation->ShowRewardedVideo();
    } else {
        // With no video available the caller hears false before this method returns, so it must be
        // ready for an immediate answer.
        CompleteRewardedVideo(false);
    }
    LogAdEvent("show_rewarded_ads");
    showAppOpen = true;
}

void ManagerAds::RewardedVideoAdRewardedEvent(const ps::AdReward& reward) {
    platform::Log::Info("ManagerAds: RewardedVideoAdRewardedEvent {} {}", reward.amount, reward.name);
    // Noted before the caller is told, so that the close which follows does not report false.
    receivedRewardComplete = true;
    CompleteRewardedVideo(true);
}

void ManagerAds::RewardedVideoAdClosedEvent() {
    platform::Log::Info("ManagerAds: RewardedVideoAdClosedEvent");
    if (mediation != nullptr) mediation->LoadRewardedVideo();
    // Closed without a reward means the video was abandoned: the caller hears false. After a
    // reward the caller has already heard true and nothing more is sent.
    if (!receivedRewardComplete) CompleteRewardedVideo(false);
    showAppOpen = false;
}

void ManagerAds::RewardedVideoAdShowFailedEvent(const ps::AdError& error) {
    platform::Log::Info("ManagerAds: RewardedVideoAdShowFailedEvent code {} {}", error.code, error.description);
    if (mediation != nullptr) mediation->LoadRewardedVideo();
    // A video that could not play is a missing video: the caller hears false now
    // rather than waiting for a close that never comes.
    CompleteRewardedVideo(false);
}

// The service may send both the reward and the close: the caller hears once.
void ManagerAds::CompleteRewardedVideo(bool earned) {
    // Empty once the caller has been answered, so the first answer stands. Reward then close gives
    // true; a failed show followed by a close gives a single false.
    if (!OnCompleteRewardMethod) return;
    auto complete = std::move(OnCompleteRewardMethod);
    // Cleared before the call, so the callback may request another video and store a new callback
    // safely from being erased here.
    OnCompleteRewardMethod = nullptr;
    complete(earned);
}

// --- the rest ---------------------------------------------------------------------------------

void ManagerAds::BannerOnAdLoadFailedEvent(const ps::AdError& error) {
    platform::Log::Info("ManagerAds: BannerOnAdLoadFailedEvent code {} {}", error.code, error.description);
    // The failed banner is destroyed before another is requested at the same position.
    HideBanner();
    ShowBanner();
}

void ManagerAds::ImpressionDataReadyEvent(const ps::ImpressionData& impression) {
    platform::Log::Info("ManagerAds: ImpressionDataReadyEvent {} raw {}", impression.ToString(), impression.rawData);
    auto* attribution = GetScene().GetFacility<ps::Attribution>();
    if (attribution == nullptr) return;
    // Revenue is passed on as the service gives it, without the micro-unit division that
    // AdmobManager needs, and is labelled as US dollars.
    attribution->TrackAdRevenue({ps::Attribution::SourceMediation, impression.revenue, "USD", impression.adNetwork,
                                 impression.adUnit, impression.placement});
}

void ManagerAds::ShowAppOpen() {
    // Does nothing without an AdmobManager; that class also checks whether an ad is loaded and not
    // already on show.
    if (AdmobManager::ins != nullptr) AdmobManager::ins->ShowAppOpenAds();
}

void ManagerAds::ShowPrivacyPolicy() {
    // A blank address or a missing opener makes the request do nothing.
    if (Blank(privacyPolicyUrl) || urlOpener == nullptr) return;
    urlOpener->OpenURL(privacyPolicyUrl);
}

void ManagerAds::RateApp() { StartRoutine(IERequestReviews()); }

platform::Routine ManagerAds::IERequestReviews() {
    // Two steps, each waiting for its answer: request the review information, then launch the
    // prompt with it. A missing service or a failed request ends the routine before anything is
    // shown.
    reviewManager = GetScene().GetFacility<ps::ReviewService>();
    if (reviewManager == nullptr) co_return;
    // The answers may come later; the shared state outlives this routine if it is stopped.
    struct Answer {
        bool done = false;
        std::shared_ptr<ps::ReviewInfo> info;
        ps::ReviewErrorCode error = ps::ReviewErrorCode::NoError;
    };
    auto request = std::make_shared<Answer>();
    reviewManager->RequestReviewFlow([request](std::shared_ptr<ps::ReviewInfo> info, ps::ReviewErrorCode error) {
        request->info = std::move(info);
        request->error = error;
        request->done = true;
    });
    // The raw pointer stays valid while waiting, because request is a local of this routine and
    // keeps the answer alive across the suspension.
    Answer* requested = request.get();
    co_await platform::Until([requested] { return requested->done; });
    if (request->error != ps::ReviewErrorCode::NoError) {
        platform::Log::Info("ManagerAds: review request failed: {}", ps::ReviewErrorName(request->error));
        co_return;
    }
    // Kept in a member while the prompt is up and released once the launch has answered.
    playReviewInfo = request->info;
    auto launch = std::make_shared<Answer>();
    // A second Answer with its own done flag; the first one is already true and would end the next
    // wait immediately.
    reviewManager->LaunchReviewFlow(playReviewInfo, [launch](ps::ReviewErrorCode error) {
        launch->error = error;
        launch->done = true;
    });
    Answer* launched = launch.get();
    co_await platform::Until([launched] { return launched->done; });
    playReviewInfo = nullptr;
    if (launch->error != ps::ReviewErrorCode::NoError) {
        platform::Log::Info("ManagerAds: review launch failed: {}", ps::ReviewErrorName(launch->error));
    }
}

void ManagerAds::OnApplicationPause(bool paused) {
    platform::Log::Info("ManagerAds: application paused: {}", paused);
    if (mediation != nullptr) mediation->OnApplicationPause(paused);
}

// The map number goes out as the "level" parameter, as with the level events.
void ManagerAds::LogAdEvent(const char* event) const { FirebaseManager::LogEvent(event, MapChoice()); }

// --- for callers that may run without an ad manager ------------------------------------------

void ManagerAds::Rewarded(std::function<void(bool)> onComplete) {
    // Without a manager the caller is told at once that no reward was earned, so it never waits
    // for an answer.
    if (ins != nullptr) ins->ShowRewarded(std::move(onComplete));
    else if (onComplete) onComplete(false);
}

void ManagerAds::Interstitial(std::function<void()> onClosed) {
    // Without a manager the game goes on at once, the same way as when no interstitial is ready.
    if (ins != nullptr) ins->ShowInterstitial(std::move(onClosed));
    else if (onClosed) onClosed();
}

}  // namespace game
