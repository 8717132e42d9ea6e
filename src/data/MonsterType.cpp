/*
 * Converts species types to and from text through one table: "Egg" and "2" both parse to
 * MonsterType::Egg, while "egg" and "3" give nothing.
 */
#include "data/MonsterType.h"

#include "data/EnumText.h"

namespace game {

namespace {
constexpr std::pair<std::string_view, MonsterType> Names[] = {
    {"Battle", MonsterType::Battle},
    {"Fishing", MonsterType::Fishing},
    {"Egg", MonsterType::Egg},
};
}  // namespace

std::optional<MonsterType> MonsterTypeFromText(std::string_view text) { return EnumFromText(text, Names); }
std::string_view MonsterTypeName(MonsterType value) { return EnumName(value, Names); }

}  // namespace game
