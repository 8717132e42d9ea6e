/*
 * Serves settings from a JSON file and from defaults set in code. Fetch reads the file into
 * fetched, Activate copies that to active, and GetValue looks in active first, then in defaults,
 * so a fetched change stays unseen until Activate runs. The callbacks run inside the call that
 * takes them, before it returns.
 */
#include "platform/services/LocalRemoteConfig.h"

#include "platform/files/Files.h"
#include "platform/files/JsonText.h"
#include "platform/log/Log.h"
#include "platform/services/JsonLinesFile.h"

#include <nlohmann/json.hpp>

namespace platform::services {

void LocalRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    done(DependencyStatus::Available);
}

void LocalRemoteConfig::SetDefaults(std::map<std::string, ConfigDefault> values, std::function<void()> done) {
    // Replaces the earlier defaults as a whole; nothing is merged.
    defaults = std::move(values);
    if (done) done();
}

std::optional<std::map<std::string, ConfigDefault>> LocalRemoteConfig::ReadFile(std::string& error) const {
    auto text = Files::ReadAll(path);
    if (!text) {
        error = "no file";
        return std::nullopt;
    }
    // Bounded in depth: the file lies in the data folder, open to anyone.
    nlohmann::json root;
    std::string why;
    if (!JsonText::Parse(*text, root, why) || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, ConfigDefault> values;
    for (const auto& [key, value] : root.items()) {
        if (value.is_boolean()) values[key] = value.get<bool>();
        else if (value.is_number()) values[key] = value.get<double>();
        else if (value.is_string()) values[key] = value.get<std::string>();
        else {
            // One bad entry spoils the file: half a publisher's change is worse than none.
            error = "\"" + key + "\" is not a bool, number or text";
            return std::nullopt;
        }
    }
    return values;
}

void LocalRemoteConfig::Fetch(double /*cacheExpirySeconds*/, std::function<void(TaskStatus)> done) {
    std::string error;
    auto values = ReadFile(error);
    if (values) {
        // The new set replaces the old one, so a key removed from the file falls back to its
        // default after the next Activate. A failed read leaves fetched and fetchTime as they
        // were.
        fetched = std::move(*values);
        info.lastFetchStatus = LastFetchStatus::Success;
        info.fetchTime = JsonLinesFile::NowUtc();
    } else {
        Log::Warning("Remote config: {} ({}); the defaults stay", path, error);
        info.lastFetchStatus = LastFetchStatus::Failure;
        info.lastFetchFailureReason = FetchFailureReason::Error;
    }
    // Moving the map out leaves the optional engaged, so it still tells success from failure.
    if (done) done(values ? TaskStatus::Completed : TaskStatus::Faulted);
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
    active = fetched;
    if (done) done();
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    if (auto it = active.find(key); it != active.end()) return ConfigValue::From(it->second);
    if (auto it = defaults.find(key); it != defaults.end()) return ConfigValue::From(it->second);
    // A key found in neither map gives a default-constructed value, not an error.
    return {};
}

}  // namespace platform::services
