/*
 * Sends the level events to the attribution service. A static call such as LevelPassed goes
 * through the live manager, which pairs the map number with that event's token and parameter key,
 * and TrackEvent then builds the event for the service. The tokens come from ReadSettings, so it
 * has to run before Start and before the first event. A blank token stops the event and leaves an
 * error in the log.
 */
#include "services/AdjustManager.h"

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/services/Attribution.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace ps = platform::services;

namespace {

// Empty text counts as blank, because all_of is true for an empty range. Taking unsigned char
// keeps bytes above 127 from reaching isspace as negative values, which is undefined.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void AdjustManager::ReadSettings(const nlohmann::json& s) {
    // value() throws on anything but an object. A missing key keeps the current value.
    if (!s.is_object()) return;
    appToken = s.value("appToken", appToken);
    LevelStartEventToken = s.value("LevelStartEventToken", LevelStartEventToken);
    LevelPassedEventToken = s.value("LevelPassedEventToken", LevelPassedEventToken);
    LevelFailedEventToken = s.value("LevelFailedEventToken", LevelFailedEventToken);
}

ps::Attribution* AdjustManager::Service() {
    // An event may come before our Start (the same frame the game starts).
    if (attribution == nullptr) attribution = GetScene().GetFacility<ps::Attribution>();
    return attribution;
}

void AdjustManager::Start() {
    if (Service() == nullptr) {
        platform::Log::Warning("AdjustManager: no attribution service");
        return;
    }
    attribution->Start({appToken, "production", true});
}

void AdjustManager::TrackEvent(const std::string& eventToken, const std::vector<AdjustParameter>& parameters) {
    if (Blank(eventToken)) {
        platform::Log::Error("Enter Event Token");
        return;
    }
    if (Service() == nullptr) return;
    ps::AttributionEvent event{eventToken, {}};
    for (const auto& p : parameters) event.partnerParameters.emplace_back(p.key, p.parameter);
    attribution->TrackEvent(event);
}

void AdjustManager::TrackEvent(const std::string& eventToken, const AdjustParameter& parameter) {
    // The vector is spelled out because a bare {parameter} would match this same overload and call
    // itself without end.
    TrackEvent(eventToken, std::vector<AdjustParameter>{parameter});
}

void AdjustManager::TrackLevel(const std::string& token, const char* missing, const char* key, const std::string& level) {
    // Checked here ahead of TrackEvent so that the log names which level token is missing. For map
    // 7 passed, the event carries level_passed = "7".
    if (Blank(token)) {
        platform::Log::Error("{}", missing);
        return;
    }
    TrackEvent(token, AdjustParameter(key, level));
}

void AdjustManager::TrackEventLevelStart(const std::string& level) {
    TrackLevel(LevelStartEventToken, "Enter Level Start Event Token", "level_start", level);
}

void AdjustManager::TrackEventLevelPassed(const std::string& level) {
    TrackLevel(LevelPassedEventToken, "Enter Level Passed Event Token", "level_passed", level);
}

void AdjustManager::TrackEventLevelFailed(const std::string& level) {
    TrackLevel(LevelFailedEventToken, "Enter Level Failed Event Token", "level_failed", level);
}

void AdjustManager::LevelStart(int mapChoice) {
    if (ins != nullptr) ins->TrackEventLevelStart(std::to_string(mapChoice));
}

void AdjustManager::LevelPassed(int mapChoice) {
    if (ins != nullptr) ins->TrackEventLevelPassed(std::to_string(mapChoice));
}

void AdjustManager::LevelFailed(int mapChoice) {
    if (ins != nullptr) ins->TrackEventLevelFailed(std::to_string(mapChoice));
}

}  // namespace game
