// The shipped map scenes against the shipped world data: every land, area, gate,
// egg and fishing point where the data says, and lands joined only through gates.
#include "support/UniqueFolder.h"
#include "activities/Egg.h"
#include "activities/PointFishing.h"
#include "battle/BattleFishing.h"
#include "battle/BattleTutorial.h"
#include "core/GameManager.h"
#include "data/GameContent.h"
#include "platform/files/Files.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneLoader.h"
#include "world/BicycleTrigger.h"
#include "world/CheckShowHide.h"
#include "world/Gate.h"
#include "world/GateTele.h"
#include "world/Gatetutorial.h"
#include "world/GroundBox.h"
#include "world/HealthArea.h"
#include "world/HealthAreaTutorial.h"
#include "world/LandControl.h"
#include "world/MapController.h"
#include "world/MapSceneFactories.h"
#include "world/TutorialLand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::Vector3;

// The root comes from a macro fixed when the test is built, so the tests read the content folder
// of the source tree.
std::string ContentDir() { return std::string(TAMERLANDS_SOURCE_DIR) + "/content"; }

// The parameter is the map's number counted from 1, while the game's own indices count from 0:
// parameter 3 loads scene "Map3" and expects mapIndex 2. Each test gets a fresh fixture, so gates
// opened in one test stay closed for the next.
class MapScenes : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // The map number is part of the folder name, and the folder is emptied before use, so
        // files left by an earlier run cannot change what counts as a first run.
        dataDir = testsupport::UniqueFolder("tamerlands-map-scenes-" + std::to_string(GetParam()));
        std::filesystem::remove_all(dataDir);
        platform::Files::SetDataFolder(dataDir.string());
        // Physics, navigation and the loader are handed over by address before any scene is
        // loaded, because loading a map already builds the navigation mesh.
        scene.SetFacility(&physics);
        scene.SetFacility(&nav);
        scene.SetFacility(&loader);
        loader.SetFolder(ContentDir() + "/scenes");
        game::MapSceneFactories::Register(loader);
        // The manager has to exist before Load(): the map is expected to point straight at an
        // entry of gm->mapData, so that list must not be resized or replaced afterwards.
        gm = &scene.CreateNode("GameManager")->AddComponent<game::GameManager>(game::GameContent::Load(ContentDir()));
        // Taken by reference, so the first-run state lands in the manager's own records and not in
        // copies.
        for (auto& map : gm->mapData) map.ApplyFirstRun();
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    // A failed load is recorded with the loader's error text and gives null, but does not stop the
    // test by itself; callers therefore assert on the result before using it.
    game::MapController* Load() {
        std::string error;
        platform::Node* root = loader.LoadNow("Map" + std::to_string(GetParam()), nullptr, error);
        EXPECT_NE(root, nullptr) << error;
        return root != nullptr ? root->GetComponentInChildren<game::MapController>(true) : nullptr;
    }

    std::filesystem::path dataDir;
    // Physics and navigation are declared ahead of the scene so that they are destroyed after it,
    // and the loader follows the scene because it is constructed from it. Keep this order.
    platform::Physics physics;
    platform::NavWorld nav;
    platform::Scene scene{1};
    platform::SceneLoader loader{scene};
    game::GameManager* gm = nullptr;
};

TEST_P(MapScenes, MatchTheWorldData) {
    game::MapController* map = Load();
    ASSERT_NE(map, nullptr);
    const int index = GetParam() - 1;
    ASSERT_EQ(map->mapIndex, index);
    // at() throws if the world data holds fewer maps than the parameter asks for, so a missing map
    // shows up as a failure instead of a stray read.
    game::MapData& data = gm->mapData.at(static_cast<size_t>(index));
    // Addresses are compared, not contents: the map must work on the manager's live record, and an
    // equal copy would fail.
    EXPECT_EQ(map->dataMap, &data);
    EXPECT_EQ(map->GetNode().Name(), data.nameMap);
    // This one is fatal because the loop below uses one index for both the scene's lands and the
    // data's tiles.
    ASSERT_EQ(map->allLandInMap.size(), data.tileMapDatas.size());
    ASSERT_NE(map->pointStart, nullptr);
    ASSERT_NE(map->pointGateTele, nullptr);
    EXPECT_TRUE(nav.HasMesh()) << "the navigation mesh is built when the map loads";

    for (size_t i = 0; i < map->allLandInMap.size(); ++i) {
        SCOPED_TRACE("land " + std::to_string(i));
        game::LandControl& land = *map->allLandInMap[i];
        const game::TileMapData& tile = data.tileMapDatas[i];
        EXPECT_EQ(land.indexLand, static_cast<int>(i));
        EXPECT_EQ(land.allBattleAreas.size(), tile.areaDatas.size());
        for (size_t j = 0; j < land.allBattleAreas.size(); ++j) {
            EXPECT_EQ(land.allBattleAreas[j]->areaData, &tile.areaDatas[j]);
            EXPECT_NE(land.allBattleAreas[j]->sCollider, nullptr);
        }
        EXPECT_EQ(land.battleFishing != nullptr, tile.hasFishing);
        std::vector<game::PointFishing*> points;
        land.GetNode().GetComponentsInChildren(points, true);
        EXPECT_EQ(points.size(), tile.hasFishing ? 1u : 0u);
        for (auto* point : points) EXPECT_EQ(point->landOwen, &land);
        EXPECT_EQ(land.egg != nullptr, tile.hasEgg);

        // Gates as the data prices them: gate k opens the land its record names.
        ASSERT_EQ(land.allGateInLand.size(), tile.gateDatas.size());
        // The sizes were just asserted equal, so k is valid in both lists; it is also the number
        // each gate must carry.
        for (size_t k = 0; k < land.allGateInLand.size(); ++k) {
            game::Gate& gate = *land.allGateInLand[k];
            EXPECT_EQ(gate.landOwen, &land);
            EXPECT_EQ(gate.indexGate, static_cast<int>(k));
            ASSERT_NE(gate.landOpen, nullptr);
            EXPECT_EQ(gate.landOpen->indexLand, tile.gateDatas[k].indexLandOpen);
            EXPECT_FALSE(gate.OnTriggerGate.empty()) << "opening the gate reveals its land";
        }
        // The cast gives null for an ordinary land. Comparing the two truths checks both
        // directions: the tutorial land must be there on the first map, and no other land may be
        // one.
        bool tutorial = dynamic_cast<game::TutorialLand*>(&land) != nullptr;
        EXPECT_EQ(tutorial, index == 0 && i == 0) << "the tutorial land is land 0 of the first map";
    }

    // One gate leads on (the last map's to itself); from the second map on, one on
    // the start land leads back to the map screen.
    std::vector<game::GateTele*> teles;
    map->GetNode().GetComponentsInChildren(teles, true);
    ASSERT_EQ(teles.size(), index == 0 ? 1u : 2u);
    const int maps = static_cast<int>(gm->mapData.size());
    for (game::GateTele* tele : teles) {
        const game::LandControl* land = tele->GetNode().GetComponentInParent<game::LandControl>();
        ASSERT_NE(land, nullptr);
        // A lower mapNext marks the way back. With 12 maps, index 3 expects 2 on land 0 and 4 on
        // the last land; index 11 has no successor, so its onward gate names 11 and still takes
        // the else branch.
        if (tele->mapNext < index) {
            EXPECT_EQ(tele->mapNext, index - 1);
            EXPECT_EQ(land->indexLand, 0) << "the way back stands where the hero arrives";
        } else {
            EXPECT_EQ(tele->mapNext, index + 1 < maps ? index + 1 : index);
            EXPECT_EQ(land->indexLand, static_cast<int>(map->allLandInMap.size()) - 1);
        }
    }

    std::vector<game::CheckShowHide*> switches;
    map->GetNode().GetComponentsInChildren(switches, true);
    EXPECT_EQ(switches.size(), map->allLandInMap.size());
    for (auto* s : switches) {
        ASSERT_NE(s->landControl, nullptr);
        EXPECT_FALSE(s->GetNode().IsDescendantOf(&s->landControl->GetNode())) << "it stays on while its land is off";
    }
    EXPECT_FALSE(map->healthArea.empty());
    for (auto* area : map->healthArea) EXPECT_NE(area->landOwen, nullptr);
    std::vector<game::BicycleTrigger*> bicycles;
    map->GetNode().GetComponentsInChildren(bicycles, true);
    ASSERT_EQ(bicycles.size(), 1u);
    EXPECT_NE(bicycles[0]->model, nullptr);
}

// Two lands touch only where a gate opens one from the other, through the opened
// land's own ground: while that land is closed nothing joins them.
TEST_P(MapScenes, LandsJoinOnlyThroughTheirGates) {
    game::MapController* map = Load();
    ASSERT_NE(map, nullptr);
    // The top face of one ground box as an upright rectangle in x and z, with y the height of the
    // surface. Rotation is not taken into account.
    struct Top {
        int land;
        float minX, maxX, minZ, maxZ, y;
    };
    std::vector<Top> tops;
    for (auto* land : map->allLandInMap) {
        std::vector<game::GroundBox*> grounds;
        land->GetNode().GetComponentsInChildren(grounds, true);
        ASSERT_FALSE(grounds.empty());
        for (auto* g : grounds) {
            Vector3 c = g->GetNode().Position();
            // size is the full extent, so half goes to each side: a box at x 10 with size.x 4
            // spans 8 to 12, and one centred at y -0.5 with height 1 has its top at 0.
            tops.push_back({land->indexLand, c.x - g->size.x / 2, c.x + g->size.x / 2, c.z - g->size.z / 2,
                            c.z + g->size.z / 2, c.y + g->size.y / 2});
        }
    }
    auto opens = [&](int from, int to) {
        for (auto* gate : map->allLandInMap[static_cast<size_t>(from)]->allGateInLand) {
            if (gate->landOpen->indexLand == to) return true;
        }
        return false;
    };
    // Slack for rounding at shared edges: an edge at 12 meets one at 12.005, but not one at 12.02.
    constexpr float Touch = 0.01f;
    for (size_t a = 0; a < tops.size(); ++a) {
        for (size_t b = a + 1; b < tops.size(); ++b) {
            const Top& p = tops[a];
            const Top& q = tops[b];
            if (p.land == q.land) continue;
            // The rectangles must meet on both axes and the tops lie less than 0.4 apart, so
            // grounds that overlap in plan at heights 0 and 0.5 do not count as joined.
            bool touching = p.minX <= q.maxX + Touch && q.minX <= p.maxX + Touch && p.minZ <= q.maxZ + Touch &&
                            q.minZ <= p.maxZ + Touch && std::abs(p.y - q.y) < 0.4f;
            if (!touching) continue;
            EXPECT_TRUE(opens(p.land, q.land) || opens(q.land, p.land))
                << "lands " << p.land << " and " << q.land << " touch without a gate between them";
        }
    }

    // On a first run only land 0 is open: a probe just past the gate finds nothing.
    map->OnStart();
    for (auto* gate : map->allLandInMap[0]->allGateInLand) {
        // The probe starts 3 units ahead of the gate and 0.5 above it; cast 1 unit down, it
        // reaches 0.5 below the gate's height.
        Vector3 beyond = gate->GetNode().Position() + gate->GetNode().Forward() * 3.0f + Vector3{0, 0.5f, 0};
        platform::RaycastHit hit;
        EXPECT_FALSE(physics.Raycast(beyond, Vector3::Down(), 1.0f, game::GroundBox::Layer, hit))
            << "ground past the gate of a closed land";
        gate->OpenGateLand();
        // No frames run in this test, so the land is put at full scale by hand before the second
        // ray is cast.
        gate->landOpen->GetNode().SetLocalScale({1, 1, 1});
        EXPECT_TRUE(physics.Raycast(beyond, Vector3::Down(), 1.0f, game::GroundBox::Layer, hit))
            << "the opened land's bridge";
    }
}

// Once its lands are open a player can walk from the map's start to everything on
// it: each land's battle areas, gates, healing points, fishing point and egg, and
// the teleport gate. The mesh is built over every land at load; closed lands only
// hide their ground from the hero until their gate opens.
TEST_P(MapScenes, EveryPlaceIsWalkableFromTheStart) {
    game::MapController* map = Load();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(nav.HasMesh());
    const Vector3 start = map->pointStart->Position();
    // Failures here are not fatal, so one run names every place that cannot be reached.
    auto reachable = [&](const char* what, const platform::Node& node) {
        EXPECT_TRUE(nav.Reachable(start, node.Position(), 2.5f)) << what << " " << node.Name() << " at "
                                                                 << node.Position().x << ", " << node.Position().z;
    };
    for (game::LandControl* land : map->allLandInMap) {
        for (auto* area : land->allBattleAreas) reachable("battle area", area->GetNode());
        for (auto* gate : land->allGateInLand) reachable("gate", gate->GetNode());
        if (land->egg != nullptr) reachable("egg", land->egg->GetNode());
        std::vector<game::PointFishing*> points;
        land->GetNode().GetComponentsInChildren(points, true);
        for (auto* point : points) reachable("fishing point", point->GetNode());
    }
    for (auto* heal : map->healthArea) reachable("healing point", heal->GetNode());
    std::vector<game::GateTele*> teles;
    map->GetNode().GetComponentsInChildren(teles, true);
    for (auto* tele : teles) reachable("teleport gate", tele->GetNode());
    reachable("arrival from a higher map", *map->pointGateTele);
    // The counter-check: without it, a query that answered yes to everything would pass all the
    // checks above.
    EXPECT_FALSE(nav.Reachable(start, start + Vector3{0, 0, -40}, 2.5f)) << "the sea behind the start is not walkable";
}

// Every map of the game, as many as the map list holds.
INSTANTIATE_TEST_SUITE_P(Shipped, MapScenes, ::testing::Range(1, 13),
                         [](const auto& info) { return "Map" + std::to_string(info.param); });

}  // namespace
