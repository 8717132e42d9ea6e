/*
 * Checks how a CSV of monster numbers and a JSON of their looks and attacks are joined into one
 * catalogue. A small valid pair of inputs is read once and compared field by field. The fault
 * tests then damage one input at a time, leave the other valid, and expect a ContentError whose
 * text leads to the faulty place. CSV faults are located by line and column, JSON faults by the
 * path of the field.
 */
#include "data/CatalogueLoader.h"
#include "data/ContentError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using ::testing::HasSubstr;
using nlohmann::json;

// The rows differ on purpose: the first gives its type by name and ends in a line feed, the second
// gives it by number and ends in a carriage return and line feed.
const std::string Csv =
    "NameE1,NameE2,Hp,Atk,ExpKill,MonsterType,OwenByMap\n"
    "Sproutpup,Thornhound,80,13,6,Battle,GreenDelta\n"
    "Bubblet,Bubblord,71,13,156,2,OceanBottomBlue\r\n";

// The JSON library turns a list made up of string-and-value pairs into an object and other lists
// into arrays, so pos and size become arrays here.
json Part(const char* shape, const char* color) {
    return {{"shape", shape}, {"pos", {0, 0.5, 0}}, {"size", {1, 1, 1}}, {"color", color}};
}

// A double attack needs two hit times and a single one needs one. Both sets rise and stay within
// the attack length of 1.0, so the stage is valid until a test damages it.
json Stage(const char* kind, bool doubleAttack) {
    json stage = {{"rangeAttack", kind},
                  {"doubleAttack", doubleAttack},
                  {"pos3DView", {0, -0.5, 0}},
                  {"anim", {{"attackLength", 1.0}, {"hitTimes", doubleAttack ? json{0.3, 0.6} : json{0.4}}}},
                  {"look", {{"parts", {Part("sphere", "#6cc24a"), Part("cone", "#ffffff80")}}}}};
    // A ranged stage without a bullet is rejected, so the bullet must be added here for the helper
    // to stay valid.
    if (std::string(kind) == "Ranged") stage["bullet"] = {{"speed", 6}, {"look", {{"parts", {Part("sphere", "#ff0000")}}}}};
    return stage;
}

// Ids follow the list position, and names must equal the NameE1 column of the same CSV row. Change
// this and Csv together, or the valid read fails as well.
json Monsters() {
    return {{"species",
             {{{"id", 0}, {"name", "Sproutpup"}, {"evolveRequired", 8}, {"stage1", Stage("CloseCombat", false)},
               {"stage2", Stage("CloseCombat", true)}},
              {{"id", 1}, {"name", "Bubblet"}, {"evolveRequired", 12}, {"variant", "Moai"},
               {"stage1", Stage("Ranged", false)}, {"stage2", Stage("Ranged", false)}}}}};
}

TEST(CatalogueLoader, ReadsBothFilesIntoParallelArrays) {
    Catalogue c = CatalogueLoader::Read(Csv, "MonsterInfo.csv", Monsters(), "monsters.json");
    ASSERT_EQ(c.monsterDatas.size(), 2u);
    ASSERT_EQ(c.myCollectionDatas.size(), 2u);
    const MonsterData& bubblet = c.monsterDatas[1];
    EXPECT_EQ(bubblet.idMonster, 1);
    // Both arrays are indexed by species id, so the entries at one index must describe the same
    // monster.
    EXPECT_EQ(c.myCollectionDatas[1].idMonster, 1);
    EXPECT_EQ(bubblet.GetName(false), "Bubblet");
    EXPECT_EQ(bubblet.GetName(true), "Bubblord");
    EXPECT_EQ(bubblet.hp, 71);
    EXPECT_EQ(bubblet.expKill, 156);
    EXPECT_EQ(bubblet.monsterType, MonsterType::Egg);  // by number
    EXPECT_EQ(bubblet.owenByMap, GroupMap::OceanBottomBlue);  // the carriage return is not part of the name
    EXPECT_EQ(bubblet.variant, MonsterVariant::Moai);
    EXPECT_EQ(bubblet.RangeAttack(false), RangeAttack::Ranged);
    ASSERT_TRUE(bubblet.Bullet(true).has_value());
    EXPECT_EQ(bubblet.Bullet(true)->speed, 6.0f);
    // The evolve requirement comes from the JSON but ends up in the collection record, not in
    // MonsterData.
    EXPECT_EQ(c.myCollectionDatas[1].EvolveRequired(), 12);

    const MonsterData& pup = c.monsterDatas[0];
    EXPECT_FALSE(pup.DoubleAttack(false));
    EXPECT_TRUE(pup.DoubleAttack(true));
    // The hit times for true come from stage2, the double attack; stage1 has the single time 0.4.
    EXPECT_EQ(pup.GetAnimatorController(true).hitTimes, (std::vector<float>{0.3f, 0.6f}));
    ASSERT_EQ(pup.GetLook(false).size(), 2u);
    EXPECT_EQ(pup.GetLook(false)[1].shape, platform::PrimitiveShape::Cone);
    // The last two hex digits of #ffffff80 are the alpha: 0x80 is 128 of 255.
    EXPECT_FLOAT_EQ(pup.GetLook(false)[1].color.a, 128.0f / 255.0f);
    EXPECT_EQ(pup.GetPos3DView(false), (platform::Vector3{0, -0.5f, 0}));
}

TEST(CatalogueLoader, CatalogueTextFaultsNameLineAndColumn) {
    struct Case {
        std::string csv;
        const char* place;
        const char* message;
    };
    const std::string head = "NameE1,NameE2,Hp,Atk,ExpKill,MonsterType,OwenByMap\nSproutpup,Thornhound,80,13,6,Battle,GreenDelta\n";
    // Columns count from 1 and point at the start of the value. "Bubblet," takes 8 characters and
    // "Bubblord," 9, so hp starts at 18; "71," then puts atk at 21, "13," and "156," put the type
    // at 28, and "Battle," puts the map at 35. The last row is complete but has no line end, which
    // is refused rather than silently dropping the row.
    const Case cases[] = {
        {head + "Bubblet,Bubblord,7l,13,156,Battle,OceanBottomBlue\n", "MonsterInfo.csv:3:18:", "hp: \"7l\" is not a whole number"},
        {head + "Bubblet,Bubblord,71,13,156,Battle,Ocean\n", "MonsterInfo.csv:3:35:", "owenByMap: \"Ocean\""},
        {head + "Bubblet,Bubblord,71,13,156,battle,OceanBottomBlue\n", "MonsterInfo.csv:3:28:", "monsterType"},
        {head + "Bubblet,Bubblord,71,0,156,Battle,OceanBottomBlue\n", "MonsterInfo.csv:3:21:", "atk: 0 is below"},
        {head + "Bubblet,71,13,156,Battle,OceanBottomBlue\n", "MonsterInfo.csv:3:", "7 columns expected"},
        {head + "Bubblet,Bubblord,71,13,156,Battle,OceanBottomBlue", "MonsterInfo.csv:3:1:", "would not be read"},
    };
    for (const Case& c : cases) {
        try {
            CatalogueLoader::Read(c.csv, "MonsterInfo.csv", Monsters(), "monsters.json");
            // Reached only if Read accepts the damaged text; without it, a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const ContentError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.place)) << c.message;
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

TEST(CatalogueLoader, PresentationFaultsNameTheField) {
    struct Case {
        std::function<void(json&)> breakIt;
        const char* message;
    };
    // Each edit breaks one rule. For example, a hit time of 1.2 lies beyond the attack length of
    // 1.0, and erasing species 1 leaves one JSON entry against two CSV rows.
    const Case cases[] = {
        {[](json& j) { j["species"][1]["name"] = "Bubbles"; }, "species[1].name: \"Bubbles\" does not match \"Bubblet\""},
        {[](json& j) { j["species"].erase(1); }, "species: lists 1 species, but MonsterInfo.csv has 2"},
        {[](json& j) { j["species"][0]["id"] = 5; }, "species[0].id: must be 0"},
        {[](json& j) { j["species"][1]["stage2"].erase("bullet"); }, "species[1].stage2: a species with a ranged stage needs a bullet"},
        {[](json& j) { j["species"][0]["stage2"]["anim"]["hitTimes"] = {0.3}; }, "species[0].stage2.anim.hitTimes: a double-attack stage hits twice"},
        {[](json& j) { j["species"][0]["stage1"]["anim"]["hitTimes"] = {1.2}; }, "species[0].stage1.anim.hitTimes[0]: hit times must rise"},
        {[](json& j) { j["species"][0]["stage1"]["anim"]["attackLength"] = 2.0; }, "species[0].stage1.anim.attackLength: must lie in"},
        {[](json& j) { j["species"][0]["stage1"]["look"]["parts"][1]["color"] = "green"; }, "species[0].stage1.look.parts[1].color: \"green\""},
        {[](json& j) { j["species"][0]["stage1"]["look"]["parts"][0]["shape"] = "pyramid"; }, "species[0].stage1.look.parts[0].shape"},
        {[](json& j) { j["species"][0]["stage1"]["look"]["parts"][0]["size"] = {1, 0, 1}; }, "parts[0].size: every size must be above 0"},
        {[](json& j) { j["species"][0]["stage1"]["look"]["parts"][0]["pos"] = {1, 2}; }, "parts[0].pos: must be a list of 3 numbers"},
        {[](json& j) { j["species"][0]["stage1"]["look"]["parts"] = json::array(); }, "species[0].stage1.look.parts: a look needs at least one part"},
        {[](json& j) { j["species"][0]["evolveRequired"] = 0; }, "species[0].evolveRequired: must be at least 1"},
        {[](json& j) { j["species"][0]["variant"] = "Tirock"; }, "species[0].variant: the two-bullet variants must be ranged"},
        {[](json& j) { j["species"][0]["stage1"]["rangeAttack"] = "Melee"; }, "species[0].stage1.rangeAttack: must be CloseCombat or Ranged"},
        {[](json& j) { j["species"][0]["stage1"].erase("look"); }, "species[0].stage1.look: missing"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one edit from causing the fault expected of the next.
        json broken = Monsters();
        c.breakIt(broken);
        try {
            CatalogueLoader::Read(Csv, "MonsterInfo.csv", broken, "monsters.json");
            ADD_FAILURE() << c.message;
        } catch (const ContentError& e) {
            // The message must start from the JSON file's name, since the CSV is valid here and
            // must not be blamed.
            EXPECT_THAT(e.what(), HasSubstr("monsters.json: "));
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

}  // namespace
}  // namespace game
