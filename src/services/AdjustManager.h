#pragma once

#include "platform/scene/Behaviour.h"
#include "services/AdjustParameter.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace platform::services {
class Attribution;
}

namespace game {

// Install attribution: starts the attribution service and sends it the level
// events. Ad revenue goes to the same service straight from the ad managers.
class AdjustManager : public platform::Behaviour {
public:
    static inline AdjustManager* ins = nullptr;

    AdjustManager() { ins = this; }
    ~AdjustManager() override {
        if (ins == this) ins = nullptr;
    }

    // Settings ("attribution" section).
    std::string appToken;
    std::string LevelStartEventToken;
    std::string LevelPassedEventToken;
    std::string LevelFailedEventToken;

    void ReadSettings(const nlohmann::json& attribution);

    void TrackEvent(const std::string& eventToken, const std::vector<AdjustParameter>& parameters);
    void TrackEvent(const std::string& eventToken, const AdjustParameter& parameter);
    void TrackEventLevelStart(const std::string& level);
    void TrackEventLevelPassed(const std::string& level);
    void TrackEventLevelFailed(const std::string& level);

    // The level events for any part of the game, with the map number; nothing is
    // sent without a manager.
    //   AdjustManager::LevelPassed(GameManager::ins->mapChoice);
    static void LevelStart(int mapChoice);
    static void LevelPassed(int mapChoice);
    static void LevelFailed(int mapChoice);

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::Services; }
    void Start() override;

private:
    void TrackLevel(const std::string& token, const char* missing, const char* key, const std::string& level);
    platform::services::Attribution* Service();

    platform::services::Attribution* attribution = nullptr;
};

}  // namespace game
