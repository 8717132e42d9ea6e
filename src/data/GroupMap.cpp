/*
 * Ties each map group to its text name through one table used in both directions, so parsing and
 * naming cannot disagree. A new enumerator needs a row here: without it neither its name nor its
 * number parses, and GroupMapName returns an empty view.
 */
#include "data/GroupMap.h"

#include "data/EnumText.h"

namespace game {

namespace {
constexpr std::pair<std::string_view, GroupMap> Names[] = {
    {"None", GroupMap::None},
    {"GreenDelta", GroupMap::GreenDelta},
    {"YellowDesert", GroupMap::YellowDesert},
    {"OceanBottomBlue", GroupMap::OceanBottomBlue},
    {"Cemetery", GroupMap::Cemetery},
    {"RockMountain", GroupMap::RockMountain},
    {"SnowArea", GroupMap::SnowArea},
    {"GreenDelta1", GroupMap::GreenDelta1},
    {"Volcano", GroupMap::Volcano},
    {"DesertedCity", GroupMap::DesertedCity},
    {"Fishing", GroupMap::Fishing},
    {"Space", GroupMap::Space},
    {"FoodWorld", GroupMap::FoodWorld},
    {"Farm", GroupMap::Farm},
};
}  // namespace

std::optional<GroupMap> GroupMapFromText(std::string_view text) { return EnumFromText(text, Names); }
std::string_view GroupMapName(GroupMap value) { return EnumName(value, Names); }

}  // namespace game
