// The dungeon starter over the real generator: the room budget and objects each
// difficulty asks for, the loading screen, and a level the hero can walk through.
#include "support/UniqueFolder.h"
#include "core/GameController.h"
#include "game/Game.h"
#include "platform/dungeon/DungeonGenerator.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/Node.h"
#include "player/PlayerController.h"
#include "battle/PlayerCombat.h"
#include "world/DungeonStarter.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class DungeonStarterTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = testsupport::UniqueFolder("tamerlands-dungeon");
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dataDir);
    }

    // The engine's facilities and frame alone, with a dungeon scene in it.
    game::DungeonStarter& Build(const std::string& difficulty) {
        game::GameOptions options;
        options.dataDir = dataDir.string();
        options.buildGameScene = false;
        game = std::make_unique<game::Game>(options);
        platform::Node* canvas = game->GetScene().CreateNode("Canvas");
        return game::DungeonStarter::Build(game->GetScene(), canvas, difficulty, 11);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<game::Game> game;
};

TEST_F(DungeonStarterTest, EachDifficultyBuildsItsRoomBudgetAndEveryRoomCanBeWalkedToFromTheFirst) {
    struct Case {
        const char* difficulty;
        size_t rooms;
        bool chests;  // the ten chests of the easy rule, else the generator's own columns
    };
    const Case cases[] = {{"easy", 10, true}, {"hard", 20, false}, {"Easy", 50, false}, {"nightmare", 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        platform::LogCapture log;
        game::DungeonStarter& starter = Build(c.difficulty);
        bool generated = false;
        starter.onGenerated = [&] { generated = true; };
        EXPECT_TRUE(starter.loadingScreen->ActiveSelf());
        game->Frame(1.0f / 60);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "START"));
        EXPECT_FALSE(generated) << "the loading screen stays a frame";
        game->Frame(1.0f / 60);
        ASSERT_TRUE(generated);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "GENERATED"));
        EXPECT_FALSE(starter.loadingScreen->ActiveSelf());

        const platform::DungeonGenerator& generator = *starter.generator;
        const auto& rooms = generator.Rooms();
        ASSERT_EQ(rooms.size(), c.rooms);
        int chests = 0;
        for (platform::Node* object : generator.Spawned()) chests += object->Name() == "Chest" ? 1 : 0;
        if (c.chests) {
            EXPECT_EQ(chests, game::DungeonStarter::EasyChests);
            EXPECT_EQ(generator.Spawned().size(), 10u);
        } else {
            EXPECT_EQ(chests, 0);
            EXPECT_FALSE(generator.Spawned().empty()) << "the generator's own rule";
        }
        for (size_t i = 1; i < rooms.size(); ++i) {
            EXPECT_TRUE(game->GetNav().Reachable(rooms.front().Centre(), rooms[i].Centre(), 1.0f)) << "room " << i;
        }
    }
}

// The mesh is kept in the data folder like a map's: a second run with the same
// difficulty and seed reads it back (the file is left as it is and nothing is
// said), another seed digs other floors and keeps a mesh of its own.
TEST_F(DungeonStarterTest, ALaterRunReadsTheDungeonMeshBackFromTheDataFolder) {
    auto run = [&](uint64_t seed) {
        game::GameOptions options;
        options.dataDir = dataDir.string();
        options.buildGameScene = false;
        game.reset();
        game = std::make_unique<game::Game>(options);
        platform::Node* canvas = game->GetScene().CreateNode("Canvas");
        game::DungeonStarter& starter = game::DungeonStarter::Build(game->GetScene(), canvas, "hard", seed);
        for (int i = 0; i < 2; ++i) game->Frame(1.0f / 60);
        EXPECT_TRUE(starter.generator->NavMeshBuilt());
        const int polygons = game->GetNav().PolygonCount();
        game.reset();  // its files are on disk once it is gone
        return polygons;
    };
    const auto file = dataDir / "navmesh_dungeon_hard_11.bin";
    const int built = run(11);
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto writtenAt = std::filesystem::last_write_time(file);

    platform::LogCapture log;
    EXPECT_EQ(run(11), built);
    EXPECT_EQ(std::filesystem::last_write_time(file), writtenAt) << "built and written again";
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "Navmesh cache"), 0);

    run(12);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "navmesh_dungeon_hard_12.bin"));
    EXPECT_EQ(std::filesystem::last_write_time(file), writtenAt);
}

TEST_F(DungeonStarterTest, ADungeonRunPutsTheHeroAndHisSquadOnTheFirstRoomsFloorToWalk) {
    game::GameOptions options;
    options.dataDir = dataDir.string();
    options.dungeon = "easy";
    game = std::make_unique<game::Game>(options);
    auto* starter = game->GetScene().FindObjectOfType<game::DungeonStarter>();
    ASSERT_NE(starter, nullptr);
    for (int i = 0; i < 120; ++i) game->Frame(1.0f / 60);
    auto* gc = game::GameController::ins;
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(gc->mapController, nullptr) << "no map is loaded";
    const platform::DungeonRoom& first = starter->generator->Rooms().front();
    platform::Vector3 at = gc->player->main->Position();
    EXPECT_TRUE(first.Contains(at));
    EXPECT_NEAR(at.y, 0.0f, 0.05f) << "standing on the floor";
    EXPECT_FALSE(gc->player->BusyTime());
    ASSERT_FALSE(gc->player->playerCombat->petInSquad.empty());

    game->GetInput().SetAxes({1, 0});
    for (int i = 0; i < 30; ++i) game->Frame(1.0f / 60);
    game->GetInput().SetAxes({});
    const platform::Vector3 walked = gc->player->main->Position();
    EXPECT_GT(walked.x - at.x, 0.5f) << "the joystick moves him";
    EXPECT_NEAR(walked.y, 0.0f, 0.05f);
}

}  // namespace
