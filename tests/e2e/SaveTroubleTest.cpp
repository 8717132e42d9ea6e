// The whole game over save folders that are not as it left them: values it cannot
// hold, a file of the wrong record, something that is not a file at all. The game
// starts, goes on, loses nothing it found, and tells the player what it could not do.
#include "GameFixture.h"

#include "data/DataMyCollection.h"
#include "data/PathSave.h"
#include "data/SaveDataCollection.h"
#include "data/SaveInfoPlayer.h"
#include "data/SaveSquad.h"
#include "data/SaveSystem.h"
#include "platform/files/Files.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/Scene.h"
#include "ui/SaveNotice.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace {

namespace fs = std::filesystem;
using platform::LogLevel;

class SaveTrouble : public testsupport::GameFixture {
protected:
    // Points the save paths at the test's folder before the game exists.
    void UseFolder() {
        fs::create_directories(dataDir);
        platform::Files::SetDataFolder(dataDir.string());
    }

    game::SaveNotice& Notice() { return *game->GetScene().FindObjectOfType<game::SaveNotice>(true); }

    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// A well-formed collection with numbers no play can reach: the level badge used
// to overflow on INT_MAX.
TEST_F(SaveTrouble, LoadedValuesAreBroughtWithinWhatTheGameCanHold) {
    UseFolder();
    game::SaveDataCollection save;
    save.unlock = std::vector<bool>{true, true};
    save.rareUp = std::vector<bool>{false, false};
    save.evolve = std::vector<bool>{false, true};
    save.levelMonster = std::vector<int>{INT_MAX, -5};
    save.evolveAmountCurrent = std::vector<int>{-1, 3};
    save.expCurrent = std::vector<int>{-100, 7};
    save.hpCurrent = std::vector<float>{1e30f, std::numeric_limits<float>::quiet_NaN()};
    ASSERT_TRUE(game::SaveSystem::SaveData(save, game::PathSave::Collection()));
    platform::LogCapture log;
    Start();
    const game::DataMyCollection& first = Gm().myCollectionDatas[0];
    const game::DataMyCollection& second = Gm().myCollectionDatas[1];
    EXPECT_EQ(first.levelMonster, game::DataMyCollection::LevelCapBase);
    EXPECT_EQ(second.levelMonster, 0);
    EXPECT_EQ(first.expCurrent, 0);
    EXPECT_EQ(first.evolveAmountCurrent, 0);
    EXPECT_EQ(second.expCurrent, 7) << "values within reach are kept";
    EXPECT_FLOAT_EQ(first.hpCurrent, first.maxHp);
    EXPECT_FLOAT_EQ(second.hpCurrent, second.maxHp);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "levelMonster 2147483647 is outside 0..14; set to 14"));
    Seconds(2.0f);  // the overhead displays show the level
}

// Each damaged form of the player file is set aside; the session's saves write a
// fresh file and never the copy, and the player is told once.
TEST_F(SaveTrouble, APlayerFileThatIsNotOneIsSetAsideAndThePlayerTold) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    const std::vector<Case> cases = {
        {"another record", [](const std::string& p) { game::SaveSystem::SaveData(game::SaveSquad{}, p); }},
        {"bytes of nothing", [](const std::string& p) { std::ofstream(p, std::ios::binary) << "\x00\x01\x02"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseFolder();
        const std::string path = game::PathSave::InfoPlayer();
        c.make(path);
        const std::string bytes = Slurp(path);
        Start();
        EXPECT_EQ(Slurp(path + ".damaged"), bytes);
        Frames(2);
        EXPECT_TRUE(Notice().Showing());
        EXPECT_EQ(Notice().Message(), game::SaveNotice::TextSetAside);
        Gm().AddCoin(5);
        Gm().SaveInfoPlayer();
        EXPECT_EQ(Slurp(path + ".damaged"), bytes);
        EXPECT_TRUE(game::SaveSystem::LoadData<game::SaveInfoPlayer>(path).has_value());
        game.reset();
        fs::remove_all(dataDir);
    }
}

// A folder where the player file belongs: it is left alone, the game plays on, and
// the notice says progress cannot be saved, once, not once a coin.
TEST_F(SaveTrouble, WhenProgressCannotBeSavedThePlayerSeesItOnce) {
    UseFolder();
    const std::string path = game::PathSave::InfoPlayer();
    fs::create_directory(path);
    std::ofstream(path + "/kept") << "kept";
    Start();
    Frames(2);
    for (int coin = 0; coin < 5; ++coin) {
        Gm().AddCoin(1);
        Gm().SaveInfoPlayer();
    }
    Frames(2);
    EXPECT_TRUE(Notice().Showing());
    EXPECT_EQ(Notice().Message(), game::SaveNotice::TextCannotSave);
    Seconds(game::SaveNotice::ShowTime + 0.5f);
    EXPECT_FALSE(Notice().Showing()) << "it goes after a while";
    Gm().AddCoin(1);
    Gm().SaveInfoPlayer();
    Frames(2);
    EXPECT_FALSE(Notice().Showing()) << "the same run of failures is not shown twice";
    EXPECT_EQ(Slurp(path + "/kept"), "kept");
    EXPECT_EQ(Gc().gameState, game::GameState::None) << "the game goes on";
}

}  // namespace
