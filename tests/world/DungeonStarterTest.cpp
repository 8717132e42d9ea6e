// The dungeon starter over the real generator: the room budget and objects each
// difficulty asks for, the loading screen, and a level the hero can walk through.
#include "support/UniqueFolder.h"
#include "core/GameController.h"
#include "game/Game.h"
#include "platform/dungeon/DungeonGenerator.h"
#include "platform/files/NewestFiles.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/Node.h"
#include "player/PlayerController.h"
#include "battle/PlayerCombat.h"
#include "world/DungeonStarter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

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
    game::DungeonStarter& Build(const std::string& difficulty, uint64_t seed = 11) {
        game::GameOptions options;
        options.dataDir = dataDir.string();
        options.buildGameScene = false;
        game = std::make_unique<game::Game>(options);
        platform::Node* canvas = game->GetScene().CreateNode("Canvas");
        return game::DungeonStarter::Build(game->GetScene(), canvas, difficulty, seed);
    }

    // A whole run of a dungeon to its first standing frame; the polygons of its mesh.
    int Run(const std::string& difficulty, uint64_t seed) {
        game.reset();
        game::DungeonStarter& starter = Build(difficulty, seed);
        for (int i = 0; i < 2; ++i) game->Frame(1.0f / 60);
        EXPECT_TRUE(starter.generator->NavMeshBuilt());
        const int polygons = game->GetNav().PolygonCount();
        game.reset();  // its files are on disk once it is gone
        return polygons;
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

// The file an atomic write puts in place: a new one each time it is written.
ino_t Inode(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_ino;
}

// The mesh is kept in the data folder like a map's: a second run with the same
// difficulty and seed reads it back (the file is not written again and nothing is
// said), another seed digs other floors and keeps a mesh of its own.
TEST_F(DungeonStarterTest, ALaterRunReadsTheDungeonMeshBackFromTheDataFolder) {
    auto run = [&](uint64_t seed) { return Run("hard", seed); };
    const auto file = dataDir / "navmesh_dungeon_hard_11.bin";
    const int built = run(11);
    ASSERT_TRUE(std::filesystem::exists(file));
    const ino_t written = Inode(file);

    platform::LogCapture log;
    EXPECT_EQ(run(11), built);
    EXPECT_EQ(Inode(file), written) << "built and written again";
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "Navmesh cache"), 0);

    run(12);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "navmesh_dungeon_hard_12.bin"));
    EXPECT_EQ(Inode(file), written);
}

// Many seeds leave only the newest few meshes, and a seed played again is read,
// marked as used and so outlives meshes written after it was first made. The
// maps' meshes and other files of the data folder are not the dungeon's to prune.
TEST_F(DungeonStarterTest, OnlyTheNewestDungeonMeshesStayInTheDataFolder) {
    auto run = [&](uint64_t seed) { Run("easy", seed); };
    auto mesh = [&](uint64_t seed) { return dataDir / ("navmesh_dungeon_easy_" + std::to_string(seed) + ".bin"); };
    auto age = [](const std::filesystem::path& path, long seconds) {
        const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
    };
    auto meshes = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
            const std::string name = entry.path().filename();
            if (platform::NewestFiles::InFamily(name, game::DungeonStarter::MeshPrefix,
                                                game::DungeonStarter::MeshSuffix)) {
                names.insert(name);
            }
        }
        return names;
    };
    const size_t kept = game::DungeonStarter::KeptMeshes;

    run(11);
    const ino_t played = Inode(mesh(11));
    age(mesh(11), 1);  // the oldest of all, until it is played again
    for (const char* other : {"navmesh_Map1.bin", "navmesh_dungeon_easy_5.bin.tmp", "save.dat"}) {
        std::ofstream(dataDir / other) << "kept";
        age(dataDir / other, 1);
    }
    for (uint64_t seed = 100; seed < 100 + kept + 2; ++seed) {
        std::ofstream(mesh(seed)) << "a mesh of another run";
        age(mesh(seed), static_cast<long>(seed));
    }

    platform::LogCapture log;
    run(11);
    EXPECT_EQ(Inode(mesh(11)), played) << "read back, not built again";
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "Navmesh cache"), 0);
    std::set<std::string> expected = {mesh(11).filename()};
    for (uint64_t seed = 100 + kept + 1; expected.size() < kept; --seed) expected.insert(mesh(seed).filename());
    EXPECT_EQ(meshes(), expected);

    run(12);
    expected.erase(mesh(100 + 3).filename());
    expected.insert(mesh(12).filename());
    EXPECT_EQ(meshes(), expected) << "the oldest other goes; seed 11 was used since";
    for (const char* other : {"navmesh_Map1.bin", "navmesh_dungeon_easy_5.bin.tmp", "save.dat"}) {
        EXPECT_TRUE(std::filesystem::exists(dataDir / other)) << other;
    }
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
