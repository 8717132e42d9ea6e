#pragma once

#include <string>

namespace game {

// The remote values the game knows, each with the default it plays with until
// (and unless) a fetched value replaces it. Editor data: content/game.json,
// section "remoteConfig".
struct RemoteConfigBoolVariable {
    std::string variableName;
    bool defaultBoolValue = false;
};

struct RemoteConfigNumberVariable {
    std::string variableName;
    double defaultNumberValue = 0.0;
};

struct RemoteConfigStringVariable {
    std::string variableName;
    std::string defaultStringValue;
};

}  // namespace game
