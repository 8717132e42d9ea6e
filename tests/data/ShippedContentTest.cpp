#include "support/UniqueFolder.h"
#include "data/ContentError.h"
#include "data/GameContent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace game {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const std::string ContentDir = std::string(TAMERLANDS_SOURCE_DIR) + "/content";

const GameContent& Shipped() {
    static const GameContent content = GameContent::Load(ContentDir);
    return content;
}

TEST(ShippedContent, EveryFileLoadsCleanly) {
    ASSERT_NO_THROW(Shipped());
    EXPECT_EQ(GameContent::DefaultDir(), ContentDir);
}

TEST(ShippedContent, TheCatalogueCoversEveryGroupWithEggsAndFishing) {
    const auto& species = Shipped().catalogue.monsterDatas;
    ASSERT_GE(species.size(), 60u);
    EXPECT_EQ(species[0].owenByMap, GroupMap::GreenDelta);  // the starter
    EXPECT_EQ(species[0].monsterType, MonsterType::Battle);

    std::map<GroupMap, int> perGroup;
    std::map<MonsterType, int> perType;
    std::set<std::string> names;
    for (const MonsterData& m : species) {
        perGroup[m.owenByMap]++;
        perType[m.monsterType]++;
        EXPECT_TRUE(names.insert(m.GetName(false)).second) << m.GetName(false);
        EXPECT_TRUE(names.insert(m.GetName(true)).second) << m.GetName(true);
        for (bool evolve : {false, true}) {
            EXPECT_GE(m.GetLook(evolve).size(), 5u) << m.GetName(evolve);  // a body, eyes and pupils at least
        }
    }
    for (int g = static_cast<int>(GroupMap::GreenDelta); g <= static_cast<int>(GroupMap::Fishing); ++g) {
        EXPECT_GE(perGroup[static_cast<GroupMap>(g)], 3) << "group " << g;
    }
    EXPECT_GE(perType[MonsterType::Egg], 6);
    EXPECT_GE(perType[MonsterType::Fishing], 3);
}

int MinLevel(const TileMapData& land) {
    int low = 1000;
    for (const AreaData& a : land.areaDatas) low = std::min(low, *std::min_element(a.level->begin(), a.level->end()));
    return low;
}

TEST(ShippedContent, MapsRiseLandByLandAndHoldTheirSideActivities) {
    const GameContent& content = Shipped();
    const auto& species = content.catalogue.monsterDatas;
    ASSERT_GE(content.mapData.size(), 3u);
    EXPECT_EQ(content.mapData[0].nameMap, "World 1");
    EXPECT_EQ(content.mapData[1].nameMap, "World 2");
    EXPECT_EQ(content.mapData[2].nameMap, "World 3");
    for (const MapData& map : content.mapData) {
        SCOPED_TRACE(map.nameMap);
        const size_t lands = map.tileMapDatas.size();
        EXPECT_GE(lands, 6u);
        EXPECT_LE(lands, 10u);
        int fishing = 0, eggs = 0, previousLevel = 0, previousPrice = 0;
        for (size_t t = 0; t < lands; ++t) {
            const TileMapData& land = map.tileMapDatas[t];
            SCOPED_TRACE("land " + std::to_string(t));
            ASSERT_FALSE(land.areaDatas.empty());
            EXPECT_GE(MinLevel(land), previousLevel);
            previousLevel = MinLevel(land);
            for (const AreaData& a : land.areaDatas) {
                for (int id : *a.idMonster) EXPECT_EQ(species.at(id).monsterType, MonsterType::Battle) << id;
            }
            if (land.hasFishing) {
                ++fishing;
                for (int id : *land.fishingData.idMonster) EXPECT_EQ(species.at(id).monsterType, MonsterType::Fishing);
            }
            if (land.hasEgg) {
                ++eggs;
                EXPECT_EQ(species.at(land.eggData.idMonster->front()).monsterType, MonsterType::Egg);
            }
            // Every land but the last opens the next one, each gate dearer than the one before.
            if (t + 1 < lands) {
                ASSERT_EQ(land.gateDatas.size(), 1u);
                EXPECT_EQ(land.gateDatas[0].indexLandOpen, static_cast<int>(t) + 1);
                EXPECT_GT(land.gateDatas[0].coinRequired, previousPrice);
                previousPrice = land.gateDatas[0].coinRequired;
            } else {
                EXPECT_TRUE(land.gateDatas.empty());
            }
        }
        EXPECT_GE(fishing, 1);
        EXPECT_GE(eggs, 2);
    }
}

// A gate's price in clears of its own land's areas: coins fall at 3 per shown level
// and monster, so one clear of an area is worth 3 x its mean level x its mean count.
double ClearsOfOwnLand(const TileMapData& land) {
    double perClear = 0.0;
    for (const AreaData& a : land.areaDatas) {
        auto mean = [](const NullableList<int>& values) {
            double sum = 0.0;
            for (int v : *values) sum += v;
            return values->empty() ? 0.0 : sum / static_cast<double>(values->size());
        };
        perClear += 3.0 * mean(a.level) * mean(a.number);
    }
    perClear /= static_cast<double>(land.areaDatas.size());
    return land.gateDatas[0].coinRequired / perClear;
}

// The bot's walls came from gates that cost half as many clears again as the gate
// before (World 1's 650 -> 1280 coins): the time to open a land must grow, never jump.
// The tutorial land's gate is left out: it is the first minute, tuned by hand.
TEST(ShippedContent, NoGateCostsFarMoreClearsThanTheOneBefore) {
    double previous = 0.0;
    std::string previousName;
    for (const MapData& map : Shipped().mapData) {
        for (size_t t = &map == &Shipped().mapData.front() ? 1 : 0; t + 1 < map.tileMapDatas.size(); ++t) {
            const double clears = ClearsOfOwnLand(map.tileMapDatas[t]);
            const std::string name = map.nameMap + " land " + std::to_string(t);
            if (previous > 0.0) {
                EXPECT_LE(clears, previous * 1.35) << name << " after " << previousName;
                EXPECT_GE(clears, previous * 0.7) << name << " after " << previousName;
            }
            previous = clears;
            previousName = name;
        }
    }
}

// The strongest group a land shows, as hit points times attack of the whole group at
// its top count and level, with the mean numbers of the area's species.
double StrongestGroup(const TileMapData& land, const std::vector<MonsterData>& species) {
    double strongest = 0.0;
    for (const AreaData& a : land.areaDatas) {
        double hp = 0.0, atk = 0.0;
        for (int id : *a.idMonster) {
            hp += species.at(id).hp;
            atk += species.at(id).atk;
        }
        const double n = static_cast<double>(a.idMonster->size());
        const double grown = a.MaxNumber() * (1.0 + 0.1 * (a.MaxLevel() - 1));
        strongest = std::max(strongest, (hp / n * grown) * (atk / n * grown));
    }
    return strongest;
}

// The squad that cleared a map must be able to win on the next one's first land, or the
// player arrives at a wall he can only leave by going back; its species are stronger,
// so its levels must start low enough to make up for them.
TEST(ShippedContent, ANewMapsFirstGroupsAreNoStrongerThanTheLastMapsLast) {
    const GameContent& content = Shipped();
    const auto& species = content.catalogue.monsterDatas;
    for (size_t m = 1; m < content.mapData.size(); ++m) {
        const double arrival = StrongestGroup(content.mapData[m].tileMapDatas.front(), species);
        const double cleared = StrongestGroup(content.mapData[m - 1].tileMapDatas.back(), species);
        EXPECT_LE(arrival, cleared * 0.8) << content.mapData[m].nameMap;
    }
}

TEST(ShippedContent, GameSettingsHoldTheSquadAndTheExperienceTable) {
    const GameConfig& config = Shipped().config;
    ASSERT_EQ(config.squadPetUse.size(), 5u);
    EXPECT_EQ(config.squadPetUse[4].typeUnlock, MySquad::TypeUnlock::Video);
    EXPECT_EQ(config.squadPetUse[2].typeUnlock, MySquad::TypeUnlock::Level);
    EXPECT_GT(config.squadPetUse[2].price, 0);
    EXPECT_GT(config.squadPetUse[3].requiredMonster, config.squadPetUse[2].requiredMonster);
    const std::vector<int> table = {16,   32,   57,   93,   169,  223,  305,  410,  584,  701,  864,  1021, 1256,
                                    1320, 1476, 1660, 1793, 1865, 2071, 2433, 2749, 2997, 3161, 3161, 3240};
    EXPECT_EQ(config.expRequiredUpLevel, table);
    EXPECT_FALSE(config.testMode);
    for (const char* section : {"tutorial", "battle", "ads", "remoteConfig", "attribution"}) {
        EXPECT_FALSE(config.Section(section).empty()) << section;
    }
    EXPECT_TRUE(config.Section("no such section").empty());
}

// --- a broken copy of the shipped content ---------------------------------------------

class BrokenContent : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testsupport::UniqueFolder(std::string("tamerlands-content-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::copy(ContentDir, dir, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Replaces the first occurrence of `from` in a content file.
    void Break(const std::string& file, const std::string& from, const std::string& to) {
        std::ifstream in(dir / file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        size_t at = s.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
        std::ofstream(dir / file, std::ios::binary | std::ios::trunc) << s;
    }

    std::string LoadError() {
        try {
            GameContent::Load(dir.string());
        } catch (const ContentError& e) {
            return e.what();
        }
        return "(loaded)";
    }

    fs::path dir;
};

TEST_F(BrokenContent, ASpeciesZeroInAWorldTextNamesFileLineAndColumn) {
    // Line 4 is Reed Banks, the second land; its first area's species cell starts at column 12.
    Break("maps/World1.csv", "Reed Banks,3x4x5,", "Reed Banks,3x0x5,");
    EXPECT_THAT(LoadError(), HasSubstr("maps/World1.csv:4:12: area 1 species (column 1): species number 0"));
}

TEST_F(BrokenContent, AMistypedCatalogueNumberNamesFileLineAndColumn) {
    Break("catalogue/MonsterInfo.csv", "Mossnib,Mossmaw,36,", "Mossnib,Mossmaw,3b,");
    EXPECT_THAT(LoadError(), HasSubstr("catalogue/MonsterInfo.csv:3:17: hp: \"3b\" is not a whole number"));
}

TEST_F(BrokenContent, JsonSyntaxNamesLineAndColumnAndFieldsNameTheirPath) {
    Break("game.json", "\"testMode\": false,", "\"testMode\": false,,");
    EXPECT_THAT(LoadError(), HasSubstr("game.json:10:21:"));
    EXPECT_THAT(LoadError(), HasSubstr("JSON syntax error"));

    Break("game.json", "\"testMode\": false,,", "\"testMode\": \"no\",");
    EXPECT_THAT(LoadError(), HasSubstr("game.json: testMode: must be true or false"));

    Break("catalogue/monsters.json", "\"color\": \"#6cc24a\"", "\"color\": \"#6cc24\"");
    EXPECT_THAT(LoadError(), HasSubstr("monsters.json: species[0].stage1.look.parts[0].color"));
}

// Every value game.json offers is read with its kind checked, and a file that
// could not be read safely at all (too deep, a number past a double) is named too,
// rather than thrown out of the parser.
TEST_F(BrokenContent, WrongKindsAndOutOfRangeValuesInGameJsonNameTheField) {
    struct Case {
        const char* from;
        std::string to;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"\"skipTutorial\": false", "\"skipTutorial\": \"no\"",
         {"game.json: settings.tutorial.skipTutorial: must be true or false"}},
        {"\"T_Battle\": \"tutorial_battle\"", "\"T_Battle\": 3", {"settings.tutorial.keySave.T_Battle: must be a text"}},
        {"\"delayFightBase\": 1.5", "\"delayFightBase\": 1e400", {"game.json:", "number out of range"}},
        {"\"delayFightBase\": 1.5", "\"delayFightBase\": 0", {"settings.battle.delayFightBase: must be at least"}},
        {"\"timeBaseRespawn\": 30", "\"timeBaseRespawn\": 1e300", {"settings.battle.timeBaseRespawn: number out of range"}},
        {"\"turnSmoothTime\": 0.1", "\"turnSmoothTime\": \"0.1\"", {"settings.player.turnSmoothTime: must be a number"}},
        {"\"enableTestMode\": false", "\"enableTestMode\": \"false\"", {"settings.ads.enableTestMode: must be true or false"}},
        {"\"testMode\": false,", "\"testMode\": false, \"deep\": " + std::string(100000, '[') + std::string(100000, ']') + ",",
         {"game.json: nested more than"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to.substr(0, 60));
        fs::remove_all(dir);
        fs::copy(ContentDir, dir, fs::copy_options::recursive);
        Break("game.json", c.from, c.to);
        const std::string error = LoadError();
        for (const auto& part : c.expected) EXPECT_THAT(error, HasSubstr(part));
    }
}

TEST(GameConfigSettings, TheShippedBattleAndPlayerSettingsReachTheGame) {
    GameConfig config = GameConfig::Load(ContentDir);
    EXPECT_FLOAT_EQ(config.delayFightBase, 1.5f);
    EXPECT_FLOAT_EQ(config.timeBaseRespawn, 30.0f);
    EXPECT_FLOAT_EQ(config.turnSmoothTime, 0.1f);
    EXPECT_FALSE(config.skipTutorial);
    EXPECT_EQ(config.tutorialKeySave.at("T_Battle"), "tutorial_battle");
}

// The text tables are read by place: a header naming other columns, or a line with
// more cells than its header, is named with file and line rather than read askew.
TEST_F(BrokenContent, TextTablesAreCheckedAgainstTheirHeader) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"catalogue/MonsterInfo.csv", "NameE1,NameE2,Hp,Atk", "NameE1,NameE2,Atk,Hp",
         "catalogue/MonsterInfo.csv:1:15: header column 3 is \"Atk\", not Hp"},
        {"catalogue/MonsterInfo.csv", "Mossnib,Mossmaw,36,5,6,Battle,GreenDelta",
         "Mossnib,Mossmaw,36,5,6,Battle,GreenDelta,7", "catalogue/MonsterInfo.csv:3:42: 8 columns, but the header names 7"},
        {"catalogue/MonsterInfo.csv", "Mossnib,Mossmaw,36,", "Mossnib,Mossmaw,0,",
         "catalogue/MonsterInfo.csv:3:17: hp: 0 is below the least allowed value 1"},
        {"maps/World1.csv", ",7,1,1,110", ",7,1,1,110,5", "maps/World1.csv:4:62: 24 columns, but the header names 23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        fs::remove_all(dir);
        fs::copy(ContentDir, dir, fs::copy_options::recursive);
        Break(c.file, c.from, c.to);
        EXPECT_THAT(LoadError(), HasSubstr(c.expected));
    }
}

}  // namespace
}  // namespace game
