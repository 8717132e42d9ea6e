/*
 * Turns attack range names into values and back, using a single table for both.
 */
#include "data/RangeAttack.h"

#include "data/EnumText.h"

namespace game {

namespace {
// The text "Ranged" gives RangeAttack::Ranged, and that value gives "Ranged" back.
constexpr std::pair<std::string_view, RangeAttack> Names[] = {
    {"CloseCombat", RangeAttack::CloseCombat},
    {"Ranged", RangeAttack::Ranged},
};
}  // namespace

std::optional<RangeAttack> RangeAttackFromText(std::string_view text) { return EnumFromText(text, Names); }
std::string_view RangeAttackName(RangeAttack value) { return EnumName(value, Names); }

}  // namespace game
