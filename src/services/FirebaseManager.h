#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/services/RemoteConfig.h"
#include "services/RemoteConfigVariable.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace platform::services {
class Analytics;
class PushMessaging;
struct PushMessage;
}  // namespace platform::services

namespace game {

// Remote configuration, push messages and analytics. The game reads one remote
// value ("show_interstitial_ads_interval") and sends a small set of analytics
// events, each with one whole-number parameter "level":
//   "level_start", "level_passed", "level_max", "level_failed",
//   "show_interstitial_ads", "show_rewarded_ads".
class FirebaseManager : public platform::Behaviour {
public:
    static inline FirebaseManager* ins = nullptr;

    FirebaseManager() { ins = this; }
    ~FirebaseManager() override;

    platform::services::DependencyStatus dependencyStatus = platform::services::DependencyStatus::UnavailableOther;
    bool isFirebaseInitialized = false;
    std::vector<RemoteConfigBoolVariable> remoteConfigBoolVariables;
    std::vector<RemoteConfigStringVariable> remoteConfigStringVariables;
    std::vector<RemoteConfigNumberVariable> remoteConfigNumberVariables;

    // Reads the default arrays from the "remoteConfig" settings
    // ({"bools": {name: value}, "numbers": {...}, "strings": {...}}).
    void ReadSettings(const nlohmann::json& remoteConfig);

    // Sends one analytics event with its "level" parameter; without a manager
    // (tests of a single part) nothing is sent. Any part of the game calls this:
    //   FirebaseManager::LogEvent("level_passed", GameManager::ins->mapChoice);
    static void LogEvent(const std::string& eventName, int level);

    void FetchDataFromRemoteConfig();
    void FetchDataAsync();
    bool GetBoolFromRemoteConfig(const std::string& key) const;
    std::string GetStringFromRemoteConfig(const std::string& key) const;
    double GetNumberFromRemoteConfig(const std::string& key) const;

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::services::PushMessage& message);

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::Services; }
    void Start() override;

private:
    void Initialize();
    void FetchComplete(platform::services::TaskStatus status);

    platform::services::RemoteConfig* remoteConfig = nullptr;
    platform::services::Analytics* analytics = nullptr;
    platform::services::PushMessaging* push = nullptr;
};

}  // namespace game
