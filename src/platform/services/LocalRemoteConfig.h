#pragma once

#include "platform/services/RemoteConfig.h"

#include <optional>

namespace platform::services {

// Remote values kept on the device: a fetch reads a JSON object of name → bool,
// number or text from a file (in the data folder), which a publisher or a tester
// edits in place of a console. Without the file, or with a broken one, the
// defaults stay and one warning says why.
//
//   {"show_interstitial_ads_interval": 45}
class LocalRemoteConfig : public RemoteConfig {
public:
    explicit LocalRemoteConfig(std::string path) : path(std::move(path)) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetDefaults(std::map<std::string, ConfigDefault> values, std::function<void()> done) override;
    void Fetch(double cacheExpirySeconds, std::function<void(TaskStatus)> done) override;
    void Activate(std::function<void()> done) override;
    ConfigValue GetValue(const std::string& key) const override;
    ConfigInfo Info() const override { return info; }

    const std::string& Path() const { return path; }

private:
    // The file's values, or none with the reason in `error`.
    std::optional<std::map<std::string, ConfigDefault>> ReadFile(std::string& error) const;

    std::string path;
    std::map<std::string, ConfigDefault> defaults;
    std::map<std::string, ConfigDefault> fetched;
    std::map<std::string, ConfigDefault> active;
    ConfigInfo info;
};

}  // namespace platform::services
