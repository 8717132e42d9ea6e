/*
 * Sets up remote configuration and push messages, and passes analytics events on. Start finds the
 * services, then Initialize runs a chain of callbacks: dependency check, default values, first
 * fetch, activation. Push starts within the same chain once the dependencies are available.
 * ReadSettings fills the default arrays and so must come before Start. LogEvent stands outside the
 * chain and needs only a live manager and an analytics service.
 */
#include "services/FirebaseManager.h"

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/services/PushMessaging.h"

#include <map>

namespace game {

namespace ps = platform::services;

FirebaseManager::~FirebaseManager() {
    if (push != nullptr) {
        // Both handlers capture this; left in place, a later token or message would call into a
        // freed manager.
        push->tokenReceived = nullptr;
        push->messageReceived = nullptr;
    }
    if (ins == this) ins = nullptr;
}

void FirebaseManager::ReadSettings(const nlohmann::json& settings) {
    if (!settings.is_object()) return;
    auto section = [&settings](const char* name) -> const nlohmann::json& {
        // Static, so the reference returned for a missing or malformed section stays valid after
        // the lambda has returned.
        static const nlohmann::json none = nlohmann::json::object();
        auto it = settings.find(name);
        return it != settings.end() && it->is_object() ? *it : none;
    };
    // Entries are added to those already held, so a second call does not replace the first. A
    // value whose type does not fit its section is skipped: under "numbers", 5 is kept as 5.0
    // while "5" is dropped.
    for (const auto& [name, value] : section("bools").items()) {
        if (value.is_boolean()) remoteConfigBoolVariables.push_back({name, value.get<bool>()});
    }
    for (const auto& [name, value] : section("numbers").items()) {
        if (value.is_number()) remoteConfigNumberVariables.push_back({name, value.get<double>()});
    }
    for (const auto& [name, value] : section("strings").items()) {
        if (value.is_string()) remoteConfigStringVariables.push_back({name, value.get<std::string>()});
    }
}

void FirebaseManager::Start() {
    platform::Scene& scene = GetScene();
    remoteConfig = scene.GetFacility<ps::RemoteConfig>();
    analytics = scene.GetFacility<ps::Analytics>();
    push = scene.GetFacility<ps::PushMessaging>();
    Initialize();
}

void FirebaseManager::Initialize() {
    if (remoteConfig == nullptr) {
        platform::Log::Error("FirebaseManager: no remote configuration service");
        return;
    }
    // The rest of the set-up waits for this answer. With any status but Available, no defaults are
    // set, nothing is fetched and push is not started.
    remoteConfig->CheckAndFixDependencies([this](ps::DependencyStatus status) {
        dependencyStatus = status;
        if (status != ps::DependencyStatus::Available) {
            platform::Log::Error("Could not resolve all Firebase dependencies: {}", ps::DependencyStatusName(status));
            return;
        }
        // Keyed by name across all three types, so a name used twice keeps one default: a string
        // replaces a number, and a number replaces a bool. Within one type the later entry wins.
        std::map<std::string, ps::ConfigDefault> defaults;
        for (const auto& v : remoteConfigBoolVariables) defaults[v.variableName] = v.defaultBoolValue;
        for (const auto& v : remoteConfigNumberVariables) defaults[v.variableName] = v.defaultNumberValue;
        for (const auto& v : remoteConfigStringVariables) defaults[v.variableName] = v.defaultStringValue;
        remoteConfig->SetDefaults(std::move(defaults), [this] {
            platform::Log::Info("RemoteConfig configured and ready!");
            // Must be set before the fetch below, which would otherwise see an uninitialized
            // manager and start the whole set-up again.
            isFirebaseInitialized = true;
            FetchDataFromRemoteConfig();
        });
        if (push != nullptr) {
            // The handlers are in place before Start, so a token or message that arrives at once
            // is not missed.
            push->tokenReceived = [this](const std::string& token) { OnTokenReceived(token); };
            push->messageReceived = [this](const ps::PushMessage& message) { OnMessageReceived(message); };
            push->Start();
        }
    });
}

void FirebaseManager::FetchDataFromRemoteConfig() {
    // Not ready yet: Initialize runs the set-up, and its last step calls this method again with
    // the flag set, so the requested fetch still follows.
    if (!isFirebaseInitialized) {
        Initialize();
        return;
    }
    FetchDataAsync();
}

void FirebaseManager::FetchDataAsync() {
    if (remoteConfig == nullptr) return;
    platform::Log::Info("Fetching data...");
    remoteConfig->Fetch(0.0, [this](ps::TaskStatus status) { FetchComplete(status); });
}

// May run on a service thread on a phone: it only logs and asks for the activation.
void FirebaseManager::FetchComplete(ps::TaskStatus status) {
    switch (status) {
        case ps::TaskStatus::Canceled: platform::Log::Info("Fetch canceled."); break;
        case ps::TaskStatus::Faulted: platform::Log::Info("Fetch encountered an error."); break;
        case ps::TaskStatus::Completed: platform::Log::Info("Fetch completed successfully!"); break;
    }
    ps::RemoteConfig* config = remoteConfig;
    // The status passed in is only logged. What happens next depends on the service's own record
    // of its last fetch.
    ps::ConfigInfo info = config->Info();
    switch (info.lastFetchStatus) {
        case ps::LastFetchStatus::Success:
            // Activation is requested only after a successful fetch. info is captured by copy
            // because the callback may run after this method has returned.
            config->Activate([info] {
                platform::Log::Info("Remote data loaded and ready (last fetch time {0}).", info.fetchTime);
            });
            break;
        case ps::LastFetchStatus::Failure:
            // A failure with any other reason ends here without a log line.
            if (info.lastFetchFailureReason == ps::FetchFailureReason::Throttled) {
                platform::Log::Info("Fetch throttled until {}", info.throttledEndTime);
            } else if (info.lastFetchFailureReason == ps::FetchFailureReason::Error) {
                platform::Log::Info("Fetch failed for unknown reason");
            }
            break;
        case ps::LastFetchStatus::Pending: platform::Log::Info("Latest Fetch call still pending."); break;
    }
}

bool FirebaseManager::GetBoolFromRemoteConfig(const std::string& key) const {
    // Without the service the three getters return false, empty text and 0.0. ManagerAds reads its
    // interstitial pause through the number getter, so in that case the pause is 0 seconds.
    return remoteConfig != nullptr ? remoteConfig->GetValue(key).BooleanValue : false;
}

std::string FirebaseManager::GetStringFromRemoteConfig(const std::string& key) const {
    return remoteConfig != nullptr ? remoteConfig->GetValue(key).StringValue : std::string();
}

double FirebaseManager::GetNumberFromRemoteConfig(const std::string& key) const {
    return remoteConfig != nullptr ? remoteConfig->GetValue(key).DoubleValue : 0.0;
}

// The token addresses this install: it is not written to the log.
void FirebaseManager::OnTokenReceived(const std::string&) { platform::Log::Info("Received a push registration token"); }

void FirebaseManager::OnMessageReceived(const ps::PushMessage& message) {
    platform::Log::Info("Received a new message from: {}", message.from);
}

void FirebaseManager::LogEvent(const std::string& eventName, int level) {
    // Static, so callers need not check for a manager. The event does not wait for
    // isFirebaseInitialized.
    if (ins == nullptr) return;
    // An event may come before our Start (the same frame the game starts).
    if (ins->analytics == nullptr) ins->analytics = ins->GetScene().GetFacility<ps::Analytics>();
    if (ins->analytics == nullptr) return;
    ins->analytics->LogEvent(eventName, "level", level);
}

}  // namespace game
