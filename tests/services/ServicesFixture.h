#pragma once

#include "e2e/GameFixture.h"

#include "platform/services/LocalServices.h"
#include "services/ManagerAds.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The real game over a fresh data folder, with the ad policy of the test and,
// when given, a remote_config.json written before the start.
class ServicesFixture : public GameFixture {
protected:
    game::Game& StartWith(platform::services::AdPolicy policy, std::optional<std::string> remoteConfig = std::nullopt) {
        std::filesystem::create_directories(dataDir);
        if (remoteConfig) std::ofstream(dataDir / "remote_config.json") << *remoteConfig;
        game::GameOptions options;
        options.adPolicy = policy;
        return Start(options);
    }

    platform::services::LocalAdNetwork& Network() { return game->GetServices().ads; }
    game::ManagerAds& Ads() const { return *game::ManagerAds::ins; }

    // Until the network has both full-screen ads loaded (or a second has gone by).
    void AdsLoaded() {
        RunUntil([this] { return Network().IsInterstitialReady() && Network().IsRewardedVideoAvailable(); }, 60);
    }

    // Every JSON line of a file in the data folder.
    std::vector<nlohmann::json> Lines(const std::string& file) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dataDir / file);
        std::string line;
        while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // The events of that name in the analytics file.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        for (auto& line : Lines("analytics.jsonl")) {
            if (line.at("event") == name) found.push_back(line);
        }
        return found;
    }
};

}  // namespace testsupport
