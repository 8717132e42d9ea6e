/*
 * Converts monster variants to and from text, with both directions sharing one name table.
 */
#include "data/MonsterVariant.h"

#include "data/EnumText.h"

namespace game {

namespace {
// A new enumerator needs its own row here, or neither lookup can match its name.
constexpr std::pair<std::string_view, MonsterVariant> Names[] = {
    {"Standard", MonsterVariant::Standard},
    {"Moai", MonsterVariant::Moai},
    {"Tirock", MonsterVariant::Tirock},
};
}  // namespace

std::optional<MonsterVariant> MonsterVariantFromText(std::string_view text) { return EnumFromText(text, Names); }
std::string_view MonsterVariantName(MonsterVariant value) { return EnumName(value, Names); }

}  // namespace game
