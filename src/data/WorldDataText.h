#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The pieces of the world data text format shared by the map records and the content
// check: lines at line feeds, cells at commas, numbers within a cell at the letter x.
class WorldDataText {
public:
    // Column layout (from 0). Column 0 is a label for the designers.
    static constexpr int AreaGroups = 5;     // battle areas 1..5, three columns each from column 1
    static constexpr int FishingColumn = 16;  // species, counts, levels
    static constexpr int EggColumn = 19;      // species, counts, levels
    static constexpr int GatePriceColumn = 22;
    static constexpr int HeaderLines = 2;

    static constexpr int AreaColumn(int area) { return 1 + 3 * area; }

    // Every piece, the one after the last line feed included (callers skip it).
    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string_view> SplitCells(std::string_view line);
    // The cell at `column`, or an empty one past the end of the line.
    static std::string_view Cell(const std::vector<std::string_view>& cells, int column);
    // Blank cells (spaces, tabs, a carriage return) hold no numbers.
    static bool IsEmptyCell(std::string_view cell);
    static std::string_view Trim(std::string_view text);
    // A whole number with optional sign and surrounding blanks; nothing otherwise.
    static std::optional<int> ParseNumber(std::string_view text);
    // The numbers of a cell, split at x; anything that does not parse counts as 0,
    // and an empty cell holds one 0.
    static std::vector<int> ParseCellLenient(std::string_view cell);
};

}  // namespace game
