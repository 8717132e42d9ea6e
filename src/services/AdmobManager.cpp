/*
 * Holds a loaded app-open ad, shows it when the app returns to the foreground or when
 * ShowAppOpenAds is called, and requests the next one after a close or a failure to show.
 * appOpenAd and isShowingAd together decide whether a show may begin. The first close or failure
 * also opens the play screen through FirstDismissal, with showAppOpen as the guard. Start has to
 * find the service first; without it nothing is loaded.
 */
#include "services/AdmobManager.h"

#include "core/GameController.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/services/Attribution.h"
#include "services/ManagerAds.h"
#include "tutorial/TutorialController.h"
#include "ui/UIManager.h"

namespace game {

namespace ps = platform::services;

AdmobManager::~AdmobManager() {
    // The handler captures this, so it is taken off the service. A load still under way needs no
    // such step: its callback checks a weak pointer to alive, which expires with this object.
    if (service != nullptr) service->appStateChanged = nullptr;
    // A loaded ad may be shown by the service after we are gone: it must not call us.
    if (appOpenAd != nullptr) {
        appOpenAd->onAdFullScreenContentClosed = nullptr;
        appOpenAd->onAdFullScreenContentFailed = nullptr;
        appOpenAd->onAdFullScreenContentOpened = nullptr;
        appOpenAd->onAdImpressionRecorded = nullptr;
        appOpenAd->onAdPaid = nullptr;
    }
    // A newer manager may already have taken ins; it must keep it.
    if (ins == this) ins = nullptr;
}

void AdmobManager::ReadSettings(const nlohmann::json& ads) {
    if (ads.is_object()) appOpenAdUnitID = ads.value("appOpenAdUnitID", appOpenAdUnitID);
}

void AdmobManager::Start() {
    service = GetScene().GetFacility<ps::AppOpenAdService>();
    if (service == nullptr) {
        platform::Log::Warning("AdmobManager: no app-open ad service");
        return;
    }
    service->Initialize();
    LoadAd();
    service->appStateChanged = [this](ps::AppState state) { OnAppStateChanged(state); };
}

void AdmobManager::LoadAd() {
    if (service == nullptr) return;
    std::weak_ptr<bool> stillHere = alive;
    service->LoadAppOpenAd(appOpenAdUnitID, ps::ScreenOrientation::Portrait,
                           [this, stillHere](std::shared_ptr<ps::AppOpenAd> ad, std::optional<std::string> error) {
                               // Checked before any member is touched, since the manager may have
                               // been destroyed while the ad was loading.
                               if (stillHere.expired()) return;
                               // A failed load leaves appOpenAd as it was.
                               if (error) {
                                   platform::Log::Info("Failed to load the ad. (reason: {0})", *error);
                                   return;
                               }
                               appOpenAd = std::move(ad);
                           });
}

void AdmobManager::ShowAppOpenAds() {
    if (appOpenAd == nullptr || isShowingAd) return;
    ps::AppOpenAd& ad = *appOpenAd;
    ad.onAdFullScreenContentOpened = [this] {
        platform::Log::Info("Displayed app open ad");
        isShowingAd = true;
    };
    ad.onAdFullScreenContentClosed = [this] {
        platform::Log::Info("Closed app open ad");
        // FirstDismissal sets showAppOpen, so later closes skip it and just move on to the next
        // ad.
        if (!showAppOpen) FirstDismissal();
        appOpenAd = nullptr;
        isShowingAd = false;
        LoadAd();
    };
    ad.onAdFullScreenContentFailed = [this](const std::string& message) {
        platform::Log::Info("Failed to present the ad (reason: {0})", message);
        // A failure counts as a dismissal too; otherwise the play screen would stay closed when
        // the very first ad cannot be presented.
        if (!showAppOpen) FirstDismissal();
        appOpenAd = nullptr;
        LoadAd();
    };
    ad.onAdImpressionRecorded = [] { platform::Log::Info("Recorded ad impression"); };
    ad.onAdPaid = [this](long long valueMicros, const std::string& currency) {
        platform::Log::Info("Received paid event. (currency: {0}, value: {1}", currency, valueMicros);
        auto* attribution = GetScene().GetFacility<ps::Attribution>();
        if (attribution == nullptr) return;
        // Micro-units; the service reports its revenue in single precision.
        float revenue = static_cast<float>(valueMicros) / 1000000.0f;
        // A value of 1250000 goes out as 1.25, in the currency the ad reported. The source keeps
        // it apart from the mediation revenue that ManagerAds sends.
        attribution->TrackAdRevenue({ps::Attribution::SourceAppOpen, static_cast<double>(revenue), currency, "", "", ""});
    };
    // The ad's callbacks may free the ad; it must stay alive until Show returns.
    std::shared_ptr<ps::AppOpenAd> keep = appOpenAd;
    keep->Show();
}

void AdmobManager::FirstDismissal() {
    // Each part may be absent and is then skipped. showAppOpen is set regardless, so the sequence
    // does not run again.
    if (UIManager::ins != nullptr) UIManager::ins->ShowUI(MenuUI::GamePlay);
    if (TutorialController::ins != nullptr) TutorialController::ins->FirstLoad();
    if (GameController::ins != nullptr) GameController::ins->canShowTutorial = true;
    showAppOpen = true;
}

// Coming back from an interstitial or a rewarded video is not coming back to the game.
void AdmobManager::OnAppStateChanged(ps::AppState state) {
    platform::Log::Info("App State is {}", ps::AppStateName(state));
    if (state != ps::AppState::Foreground) return;
    // This flag belongs to ManagerAds, which raises it in ShowInterstitial and ShowRewarded. It is
    // separate from the showAppOpen of this class.
    if (ManagerAds::ins != nullptr && ManagerAds::ins->showAppOpen) return;
    ShowAppOpenAds();
}

}  // namespace game
