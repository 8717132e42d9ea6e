// Progress written by the game, read back by the save tool players and testers use.
#include "GameManagerFixture.h"

#include "data/PathSave.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>

namespace game {
namespace {

#ifdef TAMERLANDS_SAVE_TOOL

// The tool's JSON for one save file.
nlohmann::json Dump(const std::string& path) {
    // The single quotes keep a path with spaces together as one shell argument.
    std::string command = std::string("'") + TAMERLANDS_SAVE_TOOL + "' dump '" + path + "'";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return nullptr;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    // The output is read to its end first, so the tool cannot stall on a full pipe while pclose
    // waits for it to exit.
    int status = pclose(pipe);
    EXPECT_EQ(status, 0) << command;
    // With exceptions turned off, bad JSON comes back as a discarded value, which fails the
    // caller's is_object check instead of throwing.
    return nlohmann::json::parse(out, nullptr, false);
}

using SaveDump = GameManagerFixture;

TEST_F(SaveDump, AKillAnUnlockAndASquadChangeReachTheFiles) {
    GameManager& gm = Start();
    // No save exists yet, so whatever is dumped below was written by the calls that follow.
    ASSERT_TRUE(SaveFiles().empty());

    gm.UnlockMonster(gm.monsterDatas[2].owenByMap, 2);
    gm.ReplaceSquad(1, 2);
    // Species 2 was just put into the squad, so this kill counts both as experience and towards
    // that pet's own evolution.
    const MonsterData& killed = gm.monsterDatas[2];
    gm.MonsterDead(killed, false);
    gm.AddCoin(4);

    nlohmann::json collection = Dump(PathSave::Collection());
    ASSERT_TRUE(collection.is_object());
    EXPECT_EQ(collection["$type"], "SaveDataCollection");
    EXPECT_EQ(collection["unlock"][0], true);
    EXPECT_EQ(collection["unlock"][2], true);
    EXPECT_EQ(collection["unlock"][1], false);
    // Both squad members receive the full expKill; it is not split between them.
    EXPECT_EQ(collection["expCurrent"][0], killed.expKill);
    EXPECT_EQ(collection["expCurrent"][2], killed.expKill);
    EXPECT_EQ(collection["evolveAmountCurrent"][2], 1);  // the pet of the killed species
    EXPECT_EQ(collection["evolveAmountCurrent"][0], 0);
    // Reading the number back as float undoes JSON's widening to double, so exact equality holds.
    EXPECT_EQ(collection["hpCurrent"][2].get<float>(), gm.myCollectionDatas[2].maxHp);
    EXPECT_EQ(collection["unlock"].size(), gm.myCollectionDatas.size());

    nlohmann::json owned = Dump(PathSave::Monster());
    EXPECT_EQ(owned["$type"], "SaveDataMonster");
    EXPECT_EQ(owned["haveOwned"][2], true);
    EXPECT_EQ(owned["haveOwned"][3], false);

    nlohmann::json squad = Dump(PathSave::Squad());
    EXPECT_EQ(squad["$type"], "SaveSquad");
    // Species 2 sits in slot 1 after ReplaceSquad, and -1 marks a slot without a monster.
    EXPECT_EQ(squad["idMonster"], nlohmann::json({0, 2, -1, -1, -1}));
    EXPECT_EQ(squad["unlock"], nlohmann::json({true, true, false, false, false}));

    nlohmann::json player = Dump(PathSave::InfoPlayer());
    EXPECT_EQ(player["$type"], "SaveInfoPlayer");
    EXPECT_EQ(player["myCoin"], 4);
    EXPECT_EQ(player["indexMap"], 1);
}

#endif

}  // namespace
}  // namespace game
