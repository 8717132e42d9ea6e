#pragma once

#include <string>

namespace game {

// The fixed save file paths, built from the persistent data folder.
struct PathSave {
    static std::string Squad();
    static std::string InfoPlayer();
    static std::string Monster();
    static std::string Collection();
    static std::string Egg();
    static std::string Map(const std::string& nameMap);  // P + "/map_" + name + ".fun"
};

}  // namespace game
