#pragma once

#include <optional>
#include <string_view>

namespace game {

// How a stage delivers its hit. Fighters stop 1.2 units from a close-combat target
// and 5 units from a ranged one.
enum class RangeAttack : int {
    CloseCombat = 0,  // strikes the target directly
    Ranged = 1,       // fires a bullet
};

// The value name (case-sensitive) or its number; nothing for anything else.
std::optional<RangeAttack> RangeAttackFromText(std::string_view text);
std::string_view RangeAttackName(RangeAttack value);

}  // namespace game
