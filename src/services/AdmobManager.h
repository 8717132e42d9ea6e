#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/services/AppOpenAdService.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace game {

// The app-open ad: shown when the game has finished loading and whenever the
// player brings it back to the foreground, unless a full-screen ad of the ad
// manager was the reason it was away. Its first dismissal (or failure to show)
// is the moment the play screen and the first tutorial step appear.
class AdmobManager : public platform::Behaviour {
public:
    static inline AdmobManager* ins = nullptr;

    AdmobManager() { ins = this; }
    ~AdmobManager() override;

    std::string appOpenAdUnitID;  // a setting ("ads" section)
    std::shared_ptr<platform::services::AppOpenAd> appOpenAd;
    bool isShowingAd = false;
    bool showAppOpen = false;  // the first dismissal has opened the play screen

    void ReadSettings(const nlohmann::json& ads);

    bool IsAdAvailable() const { return appOpenAd != nullptr; }
    // An ad is loaded and none is on show: the loading screen asks this.
    bool IsAdvailable() const { return appOpenAd != nullptr && !isShowingAd; }

    void LoadAd();
    void ShowAppOpenAds();

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::Services; }
    void Start() override;

    void OnAppStateChanged(platform::services::AppState state);

private:
    // The play screen and the first tutorial step, once per run.
    void FirstDismissal();

    platform::services::AppOpenAdService* service = nullptr;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // for load answers that come after us
};

}  // namespace game
