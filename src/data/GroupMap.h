#pragma once

#include <optional>
#include <string_view>

namespace game {

// The map group a species belongs to; the collection screens list species by group.
enum class GroupMap : int {
    None = 0,
    GreenDelta = 1,
    YellowDesert = 2,
    OceanBottomBlue = 3,
    Cemetery = 4,
    RockMountain = 5,
    SnowArea = 6,
    GreenDelta1 = 7,
    Volcano = 8,
    DesertedCity = 9,
    Fishing = 10,
    Space = 11,
    FoodWorld = 12,
    Farm = 13,
};

// The value name (case-sensitive) or its number; nothing for anything else.
std::optional<GroupMap> GroupMapFromText(std::string_view text);
std::string_view GroupMapName(GroupMap value);

}  // namespace game
