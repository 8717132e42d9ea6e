// The room-and-corridor generator in a bare scene: the same seed builds the same
// level, the room budget is met, every room can be walked to from the first on
// the mesh it builds, and the spawn rules place what they say where they say.
#include "platform/dungeon/DungeonGenerator.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using platform::DungeonGenerator;
using platform::DungeonRoom;

// A bare scene with a generator that has already run by the time the constructor returns. The
// scene is declared last so that it is destroyed first, while the physics and nav world whose
// addresses it was given still exist.
struct Level {
    platform::Physics physics;
    platform::NavWorld nav;
    platform::Scene scene;
    DungeonGenerator* generator = nullptr;

    explicit Level(uint64_t seed, int rooms) {
        // Both facilities go in before Generate, and so do the seed and room budget below, so the
        // one run made here sees them.
        scene.SetFacility(&physics);
        scene.SetFacility(&nav);
        generator = &scene.CreateNode("Dungeon")->AddComponent<DungeonGenerator>();
        generator->seed = seed;
        generator->SetMaxRooms(rooms);
        generator->Generate();
    }
};

// Builds nothing but an empty node under the parent it is handed, so the spawn test looks at count
// and position alone.
platform::Template Marker() {
    return platform::Template("Marker", [](platform::Scene& scene, platform::Node* parent) {
        return scene.CreateNode("Marker", parent);
    });
}

TEST(DungeonGenerator, TheSameSeedBuildsTheSameLevelAndAnotherSeedAnother) {
    Level a(7, 20), b(7, 20), c(8, 20);
    ASSERT_EQ(a.generator->Rooms().size(), b.generator->Rooms().size());
    // A different room count already settles that seed 8 gave another level; with equal counts,
    // one room that differs in place or size is enough.
    bool differs = c.generator->Rooms().size() != a.generator->Rooms().size();
    for (size_t i = 0; i < a.generator->Rooms().size(); ++i) {
        const DungeonRoom& x = a.generator->Rooms()[i];
        const DungeonRoom& y = b.generator->Rooms()[i];
        EXPECT_EQ(x.x, y.x);
        EXPECT_EQ(x.z, y.z);
        EXPECT_EQ(x.width, y.width);
        EXPECT_EQ(x.depth, y.depth);
        if (!differs && i < c.generator->Rooms().size()) {
            const DungeonRoom& z = c.generator->Rooms()[i];
            differs = z.x != x.x || z.z != x.z || z.width != x.width || z.depth != x.depth;
        }
    }
    EXPECT_TRUE(differs);
    // Spawned objects are compared index by index, so the same seed has to repeat their order as
    // well as their positions.
    ASSERT_EQ(a.generator->Spawned().size(), b.generator->Spawned().size());
    for (size_t i = 0; i < a.generator->Spawned().size(); ++i) {
        EXPECT_EQ(a.generator->Spawned()[i]->Position(), b.generator->Spawned()[i]->Position());
    }
}

TEST(DungeonGenerator, EveryBudgetIsMetWithRoomsApartAndEachReachableFromTheFirst) {
    for (int budget : {1, 10, 20, 50}) {
        SCOPED_TRACE("budget " + std::to_string(budget));
        Level level(3, budget);
        const auto& rooms = level.generator->Rooms();
        ASSERT_EQ(static_cast<int>(rooms.size()), budget);
        // With every room reachable, one corridor fewer than rooms means no loops: 20 rooms take
        // 19, a single room none. The size check above also keeps the unsigned subtraction from
        // wrapping.
        EXPECT_EQ(level.generator->Corridors().size(), rooms.size() - 1) << "a tree of corridors";
        for (size_t i = 0; i < rooms.size(); ++i) {
            for (size_t j = i + 1; j < rooms.size(); ++j) {
                // Clear on one axis is enough. Doubling the centre distance avoids halving the
                // sizes: widths 4 and 6 with centres 5 apart give 10 >= 10, so rooms that just
                // touch pass.
                const bool apart = std::abs(rooms[i].x - rooms[j].x) * 2 >= rooms[i].width + rooms[j].width ||
                                   std::abs(rooms[i].z - rooms[j].z) * 2 >= rooms[i].depth + rooms[j].depth;
                EXPECT_TRUE(apart) << "rooms " << i << " and " << j << " overlap";
            }
        }
        ASSERT_TRUE(level.generator->NavMeshBuilt());
        for (size_t i = 1; i < rooms.size(); ++i) {
            EXPECT_TRUE(level.nav.Reachable(rooms.front().Centre(), rooms[i].Centre(), 1.0f)) << "room " << i;
        }
        // Off the floors there is nothing to walk on.
        const DungeonRoom& first = rooms.front();
        // Shows that Reachable can also answer no, without which the checks above would prove
        // little.
        EXPECT_FALSE(level.nav.Reachable(first.Centre(), first.Centre() + platform::Vector3{0, 0, -200}, 1.0f));
    }
}

TEST(DungeonGenerator, SpawnRulesPlaceTheirCountInTheRoomsTheyName) {
    platform::Physics physics;
    platform::NavWorld nav;
    platform::Scene scene;
    scene.SetFacility(&physics);
    scene.SetFacility(&nav);
    auto& generator = scene.CreateNode("Dungeon")->AddComponent<DungeonGenerator>();
    generator.SetMaxRooms(8);
    // The loop below replaces rule 0, so exactly one rule has to exist beforehand.
    ASSERT_EQ(generator.SpawnRules().size(), 1u) << "a level has its own objects unless told otherwise";

    struct Case {
        platform::SpawnRule rule;
        bool firstOnly, notFirst;
    };
    // Each rule gives the same number twice for its count, so the number of objects is fixed and
    // can be checked exactly.
    const Case cases[] = {
        {{5, 5, false, Marker(), static_cast<int>(platform::RoomSelector::AnyRoom)}, false, false},
        {{3, 3, true, Marker(), static_cast<int>(platform::RoomSelector::FirstRoom)}, true, false},
        {{6, 6, false, Marker(), static_cast<int>(platform::RoomSelector::NotFirst)}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("selector " + std::to_string(c.rule.roomSelector));
        generator.SetSpawnRule(0, c.rule);
        generator.Generate();
        ASSERT_EQ(generator.SpawnRules().size(), 1u) << "rule 0 replaced, not added";
        // One generator runs all the cases, so Spawned must hold the latest run alone: the second
        // case expects 3 objects, not 5 + 3.
        ASSERT_EQ(static_cast<int>(generator.Spawned().size()), c.rule.maxCount);
        const auto& rooms = generator.Rooms();
        for (platform::Node* object : generator.Spawned()) {
            // Index of the first room that holds the object, or -1 if none does; index 0 is the
            // room the selectors count as first.
            int room = -1;
            for (size_t i = 0; i < rooms.size() && room < 0; ++i) {
                if (rooms[i].Contains(object->Position())) room = static_cast<int>(i);
            }
            ASSERT_GE(room, 0) << "on a floor";
            if (c.firstOnly) {
                EXPECT_EQ(room, 0);
            }
            if (c.notFirst) {
                EXPECT_NE(room, 0);
            }
            if (c.rule.byWall) {
                const DungeonRoom& r = rooms[static_cast<size_t>(room)];
                // The plain Contains already found the object in this room, so failing with a
                // margin of 1 puts it in the strip along the edge: in a room from -5 to 5, x = 4.5
                // is inside but beyond 4.
                EXPECT_FALSE(r.Contains(object->Position(), 1.0f)) << "against a wall";
            }
        }
    }
}

}  // namespace
