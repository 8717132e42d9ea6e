#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace platform::services {

// A named value: a default set by the game or a fetched one.
using ConfigDefault = std::variant<bool, double, std::string>;

// A value as read: every typed reading of it, the empty ones when the key is unknown.
struct ConfigValue {
    bool BooleanValue = false;
    double DoubleValue = 0.0;
    std::string StringValue;

    static ConfigValue From(const ConfigDefault& value);
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };

const char* DependencyStatusName(DependencyStatus status);

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::string throttledEndTime;  // UTC, ISO 8601
    std::string fetchTime;         // UTC, ISO 8601; empty before the first fetch
};

// How an asynchronous call ended.
enum class TaskStatus { Completed, Faulted, Canceled };

// Named values the publisher can change without a new build, with defaults set in
// the game. Completions are delivered on the main thread.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetDefaults(std::map<std::string, ConfigDefault> defaults, std::function<void()> done) = 0;
    virtual void Fetch(double cacheExpirySeconds, std::function<void(TaskStatus)> done) = 0;
    virtual void Activate(std::function<void()> done) = 0;
    // The last activated value, else the default, else the empty value.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual ConfigInfo Info() const = 0;
};

}  // namespace platform::services
