#pragma once

#include <optional>
#include <string_view>

namespace game {

// How a species is obtained.
enum class MonsterType : int {
    Battle = 0,   // met in battle areas and tamed
    Fishing = 1,  // caught in the fishing mini-game
    Egg = 2,      // hatched from eggs; +20 % hit points and attack
};

// The value name (case-sensitive) or its number; nothing for anything else.
std::optional<MonsterType> MonsterTypeFromText(std::string_view text);
std::string_view MonsterTypeName(MonsterType value);

}  // namespace game
