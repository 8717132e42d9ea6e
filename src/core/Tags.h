#pragma once

#include <string>

namespace game {

// Scene object tags. Every trigger volume that reacts to the hero compares the entering
// body's tag with Player.
struct Tags {
    static inline const std::string Player = "Player";
    static inline const std::string Monster = "Monster";
};

}  // namespace game
