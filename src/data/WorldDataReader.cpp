/*
 * Turns maps.json and the world data texts it names into MapData records, refusing a broken text
 * before any record is built from it. Load reads the list into entries, then takes each entry's
 * text through ReadMap, which runs Check ahead of the map's own parsing. Check gathers faults over
 * the whole text and throws them together as one ContentError, so an author can mend several in
 * one go. It shares its column layout and cell rules with WorldDataText, and CountLandLines gives
 * both Check and ReadMap the same number of lands.
 */
#include "data/WorldDataReader.h"

#include "data/ContentError.h"
#include "data/ContentJson.h"
#include "data/WorldDataText.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

#include <set>

namespace game {

namespace {

using Text = WorldDataText;

// Faults past this number are dropped, not counted, so a text that is wrong throughout still gives
// a readable message. The error is thrown either way, since the list is not empty by then.
constexpr size_t MaxReported = 20;

// Collects the faults of one text with their places.
struct Problems {
    std::string file;
    std::vector<std::string> lines;

    void Add(int line, int column, const std::string& what) {
        if (lines.size() < MaxReported) lines.push_back(fmt::format("{}:{}:{}: {}", file, line, column, what));
    }
};

// Expects the first column of a table. The egg test must come before the fishing one, because the
// egg column also lies past the fishing column. For areas, columns 1, 4 and 13 give area 1, 2 and
// 5.
std::string TableName(int column) {
    if (column >= Text::EggColumn) return "egg";
    if (column >= Text::FishingColumn) return "fishing";
    return fmt::format("area {}", (column - 1) / 3 + 1);
}

// Column (from 1, in characters) where a cell starts; the line's end for a missing cell.
int CharColumn(std::string_view line, const std::vector<std::string_view>& cells, int column) {
    // Subtracting the data pointers works only because the cells are views into this very line, as
    // SplitCells returns them. The range is tested here instead of using Cell, whose result for a
    // missing cell does not point into the line.
    if (column < static_cast<int>(cells.size())) {
        return static_cast<int>(cells[static_cast<size_t>(column)].data() - line.data()) + 1;
    }
    return static_cast<int>(line.size()) + 1;
}

// Checks the three neighbouring cells of one table, starting at its species column. Each number in
// a cell is judged on its own, but a fault is placed at the start of the cell, not at the number
// inside it.
void CheckTable(Problems& problems, int lineNo, std::string_view line, const std::vector<std::string_view>& cells,
                int column, int catalogueSize) {
    const char* parts[3] = {"species", "counts", "levels"};
    for (int p = 0; p < 3; ++p) {
        const int c = column + p;
        std::string_view cell = Text::Cell(cells, c);
        const int at = CharColumn(line, cells, c);
        const std::string where = fmt::format("{} {} (column {})", TableName(column), parts[p], c);
        // An empty cell is reported once and skipped; otherwise the loop below would also complain
        // that "" is not a whole number.
        if (Text::IsEmptyCell(cell)) {
            problems.Add(lineNo, at, where + ": empty");
            continue;
        }
        size_t start = 0;
        for (;;) {
            // Walks the pieces between the letters x, so "3x5x7" gives 3, 5 and 7. A trailing x,
            // as in "3x", leaves an empty last piece, which is reported as not a number.
            size_t end = cell.find('x', start);
            std::string_view piece =
                cell.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            std::optional<int> value = Text::ParseNumber(piece);
            if (!value) {
                problems.Add(lineNo, at, fmt::format("{}: \"{}\" is not a whole number", where, Text::Trim(piece)));
            } else if (*value < 1) {
                problems.Add(lineNo, at,
                             p == 0 ? fmt::format("{}: species number {} is not a species (they count from 1)", where,
                                                  *value)
                                    : fmt::format("{}: {} must be at least 1", where, *value));
            } else if (p == 0 && *value > catalogueSize) {
                // Logged and not added to the problems, so the text still loads. A species equal
                // to the catalogue size is accepted without a warning, because species count from
                // 1.
                platform::Log::Warning("{}:{}:{}: {}: species number {} is beyond the catalogue of {}; a random "
                                       "species spawns instead",
                                       problems.file, lineNo, at, where, *value, catalogueSize);
            }
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }
}

// Looks at all three cells of a table. Check calls it once the counts cell is known to be empty,
// so a true result means species or levels were written for a table that would not exist.
bool AnyFilled(const std::vector<std::string_view>& cells, int column) {
    for (int c = column; c < column + 3; ++c) {
        if (!Text::IsEmptyCell(Text::Cell(cells, c))) return true;
    }
    return false;
}

}  // namespace

// Every line feed ends a line, so the piece after the last one is not a land and is subtracted
// along with the headers: two headers and one land, each ended, make 4 pieces and 1 land. The
// early 0 also keeps the unsigned subtraction from wrapping round.
int WorldDataReader::CountLandLines(std::string_view text) {
    const size_t pieces = Text::SplitLines(text).size();
    return pieces <= Text::HeaderLines ? 0 : static_cast<int>(pieces - Text::HeaderLines - 1);
}

void WorldDataReader::Check(std::string_view text, const std::string& file,
                            const std::vector<std::vector<int>>& landGates, int catalogueSize) {
    Problems problems{file, {}};
    const std::vector<std::string_view> lines = Text::SplitLines(text);
    // SplitLines returns at least one piece even for an empty text, so back() is valid here. A
    // last piece of nothing but blanks passes. An unended land line is outside the land count, so
    // its cells are not examined below.
    if (!Text::IsEmptyCell(lines.back())) {
        problems.Add(static_cast<int>(lines.size()), 1,
                     "the last line has no line feed at its end and would not be read");
    }
    const int lands = CountLandLines(text);
    if (lands < 1) problems.Add(1, 1, "two header lines and at least one land line expected");

    // A cell past the header's columns belongs to no column: a stray comma that
    // shifts nothing now, but says the line is not what its author meant.
    const size_t headerColumns = lines.empty() ? 0 : Text::SplitCells(lines[0]).size();
    for (int t = 0; t < lands; ++t) {
        const size_t i = static_cast<size_t>(t) + Text::HeaderLines;
        const std::string_view line = lines[i];
        const int lineNo = static_cast<int>(i) + 1;
        const std::vector<std::string_view> cells = Text::SplitCells(line);
        const int end = static_cast<int>(line.size()) + 1;
        if (cells.size() > headerColumns) {
            problems.Add(lineNo, CharColumn(line, cells, static_cast<int>(headerColumns)),
                         fmt::format("{} columns, but the header names {}", cells.size(), headerColumns));
        }
        // The label, five areas, fishing and egg tables of three columns each fill columns 0 to
        // 20, which makes 21. The gate price lies beyond them and is demanded only where the land
        // has gates.
        if (cells.size() < 21) {
            problems.Add(lineNo, end, fmt::format("a land line has at least 21 columns, this one {}", cells.size()));
        }

        // Areas are read from the first column group on, so a gap would shift every
        // later area into the wrong battle area of the scene.
        bool gap = false;
        // The counts cell alone decides whether an area exists. With areas 1 and 3 filled and area
        // 2 empty, the gap is set at area 2 and reported at area 3, whose own cells are still
        // checked.
        for (int k = 0; k < Text::AreaGroups; ++k) {
            const int column = Text::AreaColumn(k);
            const bool counted = !Text::IsEmptyCell(Text::Cell(cells, column + 1));
            if (counted) {
                if (gap) {
                    problems.Add(lineNo, CharColumn(line, cells, column),
                                 fmt::format("area {} follows an empty area; fill the column groups from area 1 on",
                                             k + 1));
                }
                CheckTable(problems, lineNo, line, cells, column, catalogueSize);
            } else {
                if (AnyFilled(cells, column)) {
                    problems.Add(lineNo, CharColumn(line, cells, column + 1),
                                 fmt::format("area {} has species or levels but no counts, so it would not exist",
                                             k + 1));
                }
                gap = true;
            }
        }

        for (int column : {Text::FishingColumn, Text::EggColumn}) {
            if (!Text::IsEmptyCell(Text::Cell(cells, column + 1))) {
                CheckTable(problems, lineNo, line, cells, column, catalogueSize);
            } else if (AnyFilled(cells, column)) {
                problems.Add(lineNo, CharColumn(line, cells, column + 1),
                             fmt::format("the {} table has species or levels but no counts, so the land would have "
                                         "none",
                                         TableName(column)));
            }
        }

        // The size test keeps the index in range when maps.json lists fewer lands than the text
        // has; that mismatch is reported only after this loop.
        const bool hasGates = static_cast<size_t>(t) < landGates.size() && !landGates[static_cast<size_t>(t)].empty();
        std::string_view price = Text::Cell(cells, Text::GatePriceColumn);
        // A price that is present is checked even for a land without gates. Zero is allowed,
        // unlike in the tables, where numbers start at 1.
        if (!Text::IsEmptyCell(price)) {
            std::optional<int> value = Text::ParseNumber(price);
            if (!value || *value < 0) {
                problems.Add(lineNo, CharColumn(line, cells, Text::GatePriceColumn),
                             fmt::format("gate price (column 22): \"{}\" is not a whole number of 0 or more",
                                         Text::Trim(price)));
            }
        } else if (hasGates) {
            problems.Add(lineNo, CharColumn(line, cells, Text::GatePriceColumn),
                         "gate price (column 22): the land has gates but no price");
        }
    }

    // An empty gate list skips this comparison, and every land above is then treated as having no
    // gates.
    if (!landGates.empty() && static_cast<int>(landGates.size()) != lands) {
        problems.Add(1, 1, fmt::format("maps.json gives gates for {} lands, the text has {}", landGates.size(), lands));
    }

    if (!problems.lines.empty()) {
        std::string message;
        for (const std::string& line : problems.lines) message += (message.empty() ? "" : "\n") + line;
        throw ContentError(message);
    }
}

// Keeps the order of maps.json. Names and scenes are gathered in sets across the whole list, so a
// duplicate is reported at the later of the two entries.
std::vector<WorldDataReader::MapEntry> WorldDataReader::ReadMapList(const nlohmann::json& maps,
                                                                     const std::string& file) {
    ContentJson list = ContentJson(maps, file)["maps"].Array();
    if (list.Size() == 0) list.Fail("at least one map expected");
    std::vector<MapEntry> entries;
    std::set<std::string> names;
    std::set<std::string> scenes;
    bool firstMap = false;
    for (size_t m = 0; m < list.Size(); ++m) {
        ContentJson item = list.At(m).Object();
        MapEntry entry;
        entry.nameMap = item["nameMap"].String();
        if (entry.nameMap.empty()) item["nameMap"].Fail("must not be empty");
        if (!names.insert(entry.nameMap).second) item["nameMap"].Fail("two maps share this name (and its save file)");
        firstMap = firstMap || entry.nameMap == "World 1";
        entry.scene = item["scene"].String();
        // The length test demands at least one digit after the prefix, since the digit search
        // finds nothing wrong in an empty rest. "Map12" passes; "Map" and "Map1a" do not.
        if (entry.scene.size() < 4 || entry.scene.rfind("Map", 0) != 0 ||
            entry.scene.find_first_not_of("0123456789", 3) != std::string::npos) {
            item["scene"].Fail("must be \"Map\" followed by the map's number");
        }
        if (!scenes.insert(entry.scene).second) item["scene"].Fail("two maps use this scene");
        entry.dataWorld = item["dataWorld"].String();
        // Load appends this name to the maps folder, so a slash or ".." would point outside it.
        if (entry.dataWorld.empty() || entry.dataWorld.find('/') != std::string::npos ||
            entry.dataWorld.find("..") != std::string::npos) {
            item["dataWorld"].Fail("must be a file name beside maps.json");
        }
        ContentJson lands = item["landGates"].Array();
        for (size_t t = 0; t < lands.Size(); ++t) {
            ContentJson gates = lands.At(t).Array();
            std::vector<int> opens;
            for (size_t k = 0; k < gates.Size(); ++k) {
                int target = gates.At(k).Int();
                // Lands count from 0 here, in the order of the text's land lines. In a map of
                // three lands, a gate of land 1 may open 0 or 2; in a map of one land, no target
                // is valid.
                if (target < 0 || target >= static_cast<int>(lands.Size()) || target == static_cast<int>(t)) {
                    gates.At(k).Fail(fmt::format("must be another land of the map (0 to {})", lands.Size() - 1));
                }
                opens.push_back(target);
            }
            entry.landGates.push_back(std::move(opens));
        }
        entries.push_back(std::move(entry));
    }
    if (!firstMap) list.Fail("no map is named \"World 1\", the map a first run opens");
    return entries;
}

MapData WorldDataReader::ReadMap(const MapEntry& entry, std::string text, const std::string& file,
                                 int catalogueSize) {
    // Must come first: the parsing below relies on the text having passed. The file name serves
    // only to place the faults.
    Check(text, file, entry.landGates, catalogueSize);
    MapData map;
    map.nameMap = entry.nameMap;
    map.dataWorld = std::move(text);
    // Counts from the map's own copy because text has just been moved from. The lands are sized
    // before ReadData runs, and the gates are linked after it.
    map.tileMapDatas.resize(static_cast<size_t>(CountLandLines(*map.dataWorld)));
    map.ReadData();
    map.InitGate(entry.landGates);
    return map;
}

std::vector<MapData> WorldDataReader::Load(const std::string& contentDir, int catalogueSize) {
    const std::string folder = contentDir + "/maps";
    const std::string listFile = folder + "/maps.json";
    std::vector<MapEntry> entries = ReadMapList(ContentJson::ParseFile(listFile), listFile);
    std::vector<MapData> maps;
    for (const MapEntry& entry : entries) {
        const std::string file = folder + "/" + entry.dataWorld;
        std::optional<std::string> text = platform::Files::ReadAll(file);
        // One unreadable text stops the whole load: the exception leaves no partial list. The
        // message names maps.json too, as the wrong name may stand there.
        if (!text) throw ContentError(fmt::format("{}: cannot be read (named by {})", file, listFile));
        maps.push_back(ReadMap(entry, std::move(*text), file, catalogueSize));
    }
    return maps;
}

}  // namespace game
