/*
 * Tests how a world text, a comma-separated table with one land per line, becomes the lands, areas
 * and gates of a MapData, and how faulty texts are refused. Line builds a row and Read runs
 * ReadData, which makes the lands. InitGate, ApplyFirstRun and ApplySave then work on those lands
 * by index, so they have to come after it, and BuildSave turns the result back into a save.
 * ReadData is lenient and reads 0 where a number does not parse, while WorldDataReader::Check
 * throws a ContentError naming the place. The last test holds ReadMapList to the same standard for
 * the JSON list of maps.
 */
#include "data/ContentError.h"
#include "data/MapData.h"
#include "data/WorldDataReader.h"
#include "platform/log/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string Header = "Land,a1s,a1c,a1l,a2s,a2c,a2l,a3s,a3c,a3l,a4s,a4c,a4l,a5s,a5c,a5l,fs,fc,fl,es,ec,el,price\n"
                           "notes\n";

// A land line from its 23 cells; missing cells at the end are left empty.
std::string Line(std::vector<std::string> cells) {
    // Pads a short list with empty cells, so {"Empty"} still gives 22 commas and the price stays
    // in column 22. A list longer than 23 would be cut without notice.
    cells.resize(23);
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
    // The line feed is part of the row: ReadData drops a last line that does not end in one.
    return line + "\n";
}

// Gives a map with lands and areas but no gates; tests that need gates call InitGate on the
// result.
MapData Read(const std::string& text) {
    MapData map;
    map.nameMap = "World 1";
    map.dataWorld = text;
    map.ReadData();
    return map;
}

TEST(MapDataReadData, CountsTheAreasOfALandFromItsCountColumns) {
    // The first land fills the count columns 2 and 5 and so has two areas, the second fills none,
    // and the third fills 2, 5 and 8.
    MapData map = Read(Header + Line({"Meadow", "1x2x3", "2x3", "1x2", "4", "1", "5"}) +
                       Line({"Empty"}) + Line({"Three", "1", "1", "1", "2", "2", "2", "3", "3", "3"}));
    ASSERT_EQ(map.tileMapDatas.size(), 3u);
    const TileMapData& land = map.tileMapDatas[0];
    ASSERT_EQ(land.areaDatas.size(), 2u);
    EXPECT_EQ(*land.areaDatas[0].idMonster, (std::vector<int>{0, 1, 2}));  // 1-based in the text
    EXPECT_EQ(*land.areaDatas[0].number, (std::vector<int>{2, 3}));
    EXPECT_EQ(*land.areaDatas[0].level, (std::vector<int>{1, 2}));
    EXPECT_EQ(*land.areaDatas[1].idMonster, (std::vector<int>{3}));
    EXPECT_EQ(*land.areaDatas[1].number, (std::vector<int>{1}));
    EXPECT_EQ(*land.areaDatas[1].level, (std::vector<int>{5}));
    // A land without areas still takes its place in the list, so land indexes keep following the
    // order of the lines.
    EXPECT_TRUE(map.tileMapDatas[1].areaDatas.empty());
    EXPECT_EQ(map.tileMapDatas[2].areaDatas.size(), 3u);
}

TEST(MapDataReadData, FishingAndEggTablesDependOnTheirCountColumn) {
    std::vector<std::string> cells(23);
    cells[16] = "7";  // fishing species and levels without counts: no fishing point
    cells[18] = "3";
    cells[19] = "9";
    cells[20] = "1";
    cells[21] = "1";
    std::vector<std::string> fishing(23);
    fishing[16] = "5x6";
    fishing[17] = "1x2";
    fishing[18] = "3";
    MapData map = Read(Header + Line(cells) + Line(fishing));

    const TileMapData& first = map.tileMapDatas[0];
    EXPECT_FALSE(first.hasFishing);
    // The table must stay null and not become an empty list, although species and levels were
    // given.
    EXPECT_FALSE(first.fishingData.idMonster.has_value());
    EXPECT_TRUE(first.hasEgg);
    EXPECT_EQ(*first.eggData.idMonster, std::vector<int>{8});

    const TileMapData& second = map.tileMapDatas[1];
    EXPECT_TRUE(second.hasFishing);
    EXPECT_EQ(*second.fishingData.idMonster, (std::vector<int>{4, 5}));
    EXPECT_EQ(*second.fishingData.number, (std::vector<int>{1, 2}));
    EXPECT_FALSE(second.hasEgg);
    EXPECT_FALSE(second.eggData.idMonster.has_value());  // never filled: saved as null
}

TEST(MapDataReadData, LenientCellsAndTheLostLastLine) {
    // Blanks and a carriage return around numbers are fine; what does not parse reads 0.
    MapData map = Read(Header + Line({"A", " 2 x3\r", "2x", "q"}) + "B,1,1,1");
    ASSERT_EQ(map.tileMapDatas.size(), 1u);  // "B" has no line feed after it and is not read
    const AreaData& area = map.tileMapDatas[0].areaDatas.at(0);
    // From " 2 x3\r" the pieces are 2 and 3 once the blank and the carriage return are dropped,
    // then each is lowered by one to a 0-based index.
    EXPECT_EQ(*area.idMonster, (std::vector<int>{1, 2}));
    // "2x" splits into "2" and an empty piece, and the empty piece reads as 0 instead of being
    // left out.
    EXPECT_EQ(*area.number, (std::vector<int>{2, 0}));
    EXPECT_EQ(*area.level, std::vector<int>{0});
}

TEST(MapDataInitGate, PricesEveryGateOfALandFromItsLine) {
    std::vector<std::string> a(23), b(23);
    a[22] = "40";
    // The price is the last cell, so in a text with Windows line ends it carries the carriage
    // return.
    b[22] = "110\r";
    MapData map = Read(Header + Line(a) + Line(b) + Line({}));
    // One inner list per land, holding the 0-based indexes of the lands its gates open: land 0
    // opens land 1, land 1 opens lands 2 and 0, land 2 opens nothing.
    map.InitGate({{1}, {2, 0}, {}});
    ASSERT_EQ(map.tileMapDatas[0].gateDatas.size(), 1u);
    EXPECT_EQ(map.tileMapDatas[0].gateDatas[0].indexLandOpen, 1);
    EXPECT_EQ(map.tileMapDatas[0].gateDatas[0].coinRequired, 40);
    EXPECT_EQ(map.tileMapDatas[0].gateDatas[0].coinCurrent, 0);
    ASSERT_EQ(map.tileMapDatas[1].gateDatas.size(), 2u);
    EXPECT_EQ(map.tileMapDatas[1].gateDatas[1].indexLandOpen, 0);
    // Both gates of land 1 cost the full 110 of its line; the price is not shared out between
    // them.
    EXPECT_EQ(map.tileMapDatas[1].gateDatas[1].coinRequired, 110);
    EXPECT_TRUE(map.tileMapDatas[2].gateDatas.empty());
}

TEST(MapDataLoad, FirstRunOpensOnlyWorldOneAndOnlyLandZero) {
    for (const char* name : {"World 1", "World 2"}) {
        MapData map = Read(Header + Line({}) + Line({}) + Line({}));
        map.nameMap = name;
        // These three values are the opposite of a first run's, so the checks below fail if
        // ApplyFirstRun leaves any of them alone.
        map.tileMapDatas[2].isOpen = true;
        map.tileMapDatas[1].claimEgg = true;
        map.sendEvent = false;
        map.ApplyFirstRun();
        // Only the map's name decides this. World 2 is closed as a place to go, yet its land 0 is
        // opened all the same, as the checks after this one show for both names.
        EXPECT_EQ(map.locationCanGo, std::string(name) == "World 1");
        EXPECT_TRUE(map.sendEvent);
        EXPECT_TRUE(map.tileMapDatas[0].isOpen);
        EXPECT_FALSE(map.tileMapDatas[1].isOpen || map.tileMapDatas[2].isOpen);
        EXPECT_FALSE(map.tileMapDatas[1].claimEgg);
    }
}

TEST(MapDataLoad, ASaveCoversTheLandsItListsAndKeepsGatesItLacks) {
    MapData map = Read(Header + Line({}) + Line({}) + Line({}));
    map.InitGate({{1}, {2}, {}});
    map.ApplyFirstRun();

    SaveLandMap save;
    save.locationCanGo = true;
    save.sendEvent = false;
    save.isOpen = std::vector<bool>{true, true};  // written when the map had two lands
    save.claimEgg = std::vector<bool>{false, true};
    save.gateDatas.emplace();
    // A gate to land 1 with all 40 of its 40 coins paid. InitGate starts gates at 0 coins, so a 40
    // found later can only come from the save.
    save.gateDatas->push_back(std::vector<std::optional<GateData>>{GateData{1, 40, 40}});
    save.gateDatas->push_back(std::nullopt);
    save.gateDatas->push_back(std::vector<std::optional<GateData>>{std::nullopt});  // a null gate, as .NET leaves one
    // Gives land 2 a gate that the first call did not, to meet the null gate in the save. The
    // second call has to replace the earlier lists, since land 1 must still end up with a single
    // gate.
    map.InitGate({{1}, {2}, {0}});
    map.ApplySave(save);

    EXPECT_TRUE(map.locationCanGo);
    EXPECT_FALSE(map.sendEvent);
    EXPECT_TRUE(map.tileMapDatas[1].isOpen);
    EXPECT_TRUE(map.tileMapDatas[1].claimEgg);
    // The saved list stops after two lands, so land 2 keeps the closed state that ApplyFirstRun
    // gave it.
    EXPECT_FALSE(map.tileMapDatas[2].isOpen);
    EXPECT_EQ(map.tileMapDatas[0].gateDatas[0].coinCurrent, 40);
    ASSERT_EQ(map.tileMapDatas[1].gateDatas.size(), 1u);  // no stored list: the map's gate stays
    EXPECT_EQ(map.tileMapDatas[1].gateDatas[0].indexLandOpen, 2);
    ASSERT_EQ(map.tileMapDatas[2].gateDatas.size(), 1u) << "a null gate keeps the map's gate";
    EXPECT_EQ(map.tileMapDatas[2].gateDatas[0].indexLandOpen, 0);

    SaveLandMap back = map.BuildSave();
    // The new save covers all three lands of the map, not just the two that the old one listed.
    EXPECT_EQ(back.isOpen->size(), 3u);
    EXPECT_EQ((*back.gateDatas)[0]->at(0)->coinCurrent, 40);
    ASSERT_EQ((*back.gateDatas)[2]->size(), 1u);
    EXPECT_TRUE((*back.gateDatas)[2]->at(0).has_value()) << "written back whole";
}

// --- the content check of world texts ---------------------------------------------------

struct Fault {
    const char* what;
    std::string text;
    // Searched for inside the error text, so a case may give only "W.csv:3:" and leave the column
    // unchecked.
    const char* place;    // "file:line:column"
    const char* message;  // part of the reason
    // One list per land, as for InitGate. Left empty by the cases that are not about gates.
    std::vector<std::vector<int>> gates = {};
};

TEST(WorldDataReaderCheck, NamesTheLineAndColumnOfEveryFault) {
    const std::string good = Line({"A", "1", "2", "3", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                   "", "", "40"});
    // Reported columns count characters from 1 and point at the start of the cell. In
    // "A,1,2,3,4,,5" the empty count of area 2 is at 11, and the short line "A,1,2,3" is reported
    // at 8, just past its end. Apart from the fault under test, rows should stay correct, because
    // the first fault found ends the check.
    const Fault faults[] = {
        {"species 0", Header + Line({"A", "0", "2", "3", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                     "", "", "", "40"}),
         "W.csv:3:3:", "species number 0"},
        {"negative species in an x list", Header + good + Line({"B", "2x-1", "2", "3"}), "W.csv:4:3:",
         "species number -1"},
        {"empty species with counts", Header + Line({"A", "", "2", "3"}), "W.csv:3:3:", "area 1 species (column 1): empty"},
        {"unparsable count", Header + Line({"A", "1", "two", "3"}), "W.csv:3:5:", "\"two\" is not a whole number"},
        {"level 0", Header + Line({"A", "1", "2", "0"}), "W.csv:3:7:", "must be at least 1"},
        {"gap between areas", Header + Line({"A", "", "", "", "1", "2", "3"}), "W.csv:3:6:", "follows an empty area"},
        {"species without counts", Header + Line({"A", "1", "2", "3", "4", "", "5"}), "W.csv:3:11:", "no counts"},
        {"fishing without counts", Header + Line({"A", "1", "2", "3", "", "", "", "", "", "", "", "", "", "", "", "",
                                                  "7", "", "3"}),
         "W.csv:3:", "fishing table has species or levels but no counts"},
        {"egg species 0", Header + Line({"A", "1", "2", "3", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                         "", "0", "1", "1"}),
         "W.csv:3:", "egg species (column 19): species number 0"},
        {"short line", Header + "A,1,2,3\n", "W.csv:3:8:", "at least 21 columns"},
        {"gate without price", Header + Line({"A", "1", "2", "3"}), "W.csv:3:", "the land has gates but no price", {{1}}},
        {"gates for another number of lands", Header + good, "W.csv:1:1:", "gates for 2 lands, the text has 1",
         {{1}, {}}},
        {"last line lost", Header + good + "B,1,2,3", "W.csv:4:1:", "would not be read"},
    };
    for (const Fault& f : faults) {
        try {
            // The 10 is the number of species in the catalogue, so the other species numbers used
            // in these rows stay within it.
            WorldDataReader::Check(f.text, "W.csv", f.gates, 10);
            // Reached only when Check returns without throwing, which means the fault went
            // unnoticed.
            ADD_FAILURE() << f.what << ": accepted";
        } catch (const ContentError& e) {
            EXPECT_THAT(e.what(), HasSubstr(f.place)) << f.what;
            EXPECT_THAT(e.what(), HasSubstr(f.message)) << f.what;
        }
    }
}

TEST(WorldDataReaderCheck, SpeciesBeyondTheCatalogueOnlyWarn) {
    platform::LogCapture log;
    const std::string text = Header + Line({"A", "1x99", "2", "3", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                            "", "", "", "", "", "40"});
    // {{}} is one land with no gates, matching the single row; a plain {} would be a list for no
    // lands at all.
    EXPECT_NO_THROW(WorldDataReader::Check(text, "W.csv", {{}}, 10));
    // The place is the start of the cell, column 3, and not the 99 inside it at column 5.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "W.csv:3:3:"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "species number 99"));
}

TEST(WorldDataReaderCheck, MapListFaultsNameTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each entry has one fault. In the fourth, landGates[1][0] is 1, so land 1 would have a gate
    // to itself, while the 1 in landGates[0] is a proper gate from land 0 to land 1.
    const Case cases[] = {
        {R"({"maps": [{"nameMap": "World 2", "scene": "Map2", "dataWorld": "W.csv", "landGates": [[]]}]})",
         "no map is named \"World 1\""},
        {R"({"maps": [{"nameMap": "World 1", "scene": "Level1", "dataWorld": "W.csv", "landGates": [[]]}]})",
         "maps[0].scene: must be \"Map\""},
        {R"({"maps": [{"nameMap": "World 1", "scene": "Map1", "dataWorld": "../W.csv", "landGates": [[]]}]})",
         "maps[0].dataWorld: must be a file name"},
        {R"({"maps": [{"nameMap": "World 1", "scene": "Map1", "dataWorld": "W.csv", "landGates": [[1], [1]]}]})",
         "maps[0].landGates[1][0]: must be another land"},
        {R"({"maps": [{"nameMap": "World 1", "scene": "Map1", "dataWorld": "W.csv"}]})", "maps[0].landGates: missing"},
    };
    for (const Case& c : cases) {
        try {
            // The texts are all valid JSON, so parsing succeeds and the error has to come from
            // ReadMapList. The name passed in is what the messages start with.
            WorldDataReader::ReadMapList(nlohmann::json::parse(c.json), "maps.json");
            ADD_FAILURE() << c.json;
        } catch (const ContentError& e) {
            EXPECT_THAT(e.what(), HasSubstr("maps.json: "));
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

}  // namespace
}  // namespace game
