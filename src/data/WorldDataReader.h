#pragma once

#include "data/MapData.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Loads the world maps from content/maps: maps.json (names, order, the scene each map
// uses, its world data text and which land each gate opens) and one world data text
// per map. A text is checked before it is read, so a fault names its file, line and
// column instead of turning into species -1 or a land that never opens.
class WorldDataReader {
public:
    // One map's entry of maps.json.
    struct MapEntry {
        std::string nameMap;
        std::string scene;      // "Map" followed by the map's number
        std::string dataWorld;  // the text's file name, beside maps.json
        std::vector<std::vector<int>> landGates;  // per land: the land each gate opens
    };

    static std::vector<MapData> Load(const std::string& contentDir, int catalogueSize);
    static std::vector<MapEntry> ReadMapList(const nlohmann::json& maps, const std::string& file);

    // Builds one map: checks the text, then ReadData and InitGate.
    static MapData ReadMap(const MapEntry& entry, std::string text, const std::string& file, int catalogueSize);

    // Throws a ContentError listing every fault of the text: species numbers of 0 or less
    // (the text counts species from 1), numbers that do not parse, counts or levels below
    // 1, area column groups with gaps, tables with species but no counts, short lines, a
    // missing gate price, and a last line without its line feed. Species beyond the
    // catalogue only warn: they spawn a random species on purpose.
    static void Check(std::string_view text, const std::string& file, const std::vector<std::vector<int>>& landGates,
                      int catalogueSize);
    static int CountLandLines(std::string_view text);
};

}  // namespace game
