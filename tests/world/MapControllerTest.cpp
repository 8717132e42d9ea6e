// The map controller and its lands on a small map of three lands:
//   land 0 (two areas, a fishing area, gates to lands 1 and 2, healing point A)
//   land 1 (one area, an egg, healing point B)      land 2 (healing point C)
// with the healing points listed A, C, B.
#include "support/UniqueFolder.h"
#include "activities/Egg.h"
#include "battle/BattleArea.h"
#include "battle/MonsterControl.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/KeyPre.h"
#include "data/GameContent.h"
#include "platform/SceneTestSupport.h"
#include "platform/audio/Audio.h"
#include "platform/files/Files.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneLoader.h"
#include "player/HeroBuilder.h"
#include "player/PlayerController.h"
#include "tutorial/TutorialController.h"
#include "world/CheckShowHide.h"
#include "world/Gate.h"
#include "world/HealthArea.h"
#include "world/LandControl.h"
#include "world/MapController.h"
#include "world/MapSceneFactories.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::Vector3;

// Load() puts a component type in place of %LAND0%. The order is chosen to bring out mistakes: the
// fishing area lies between the two battle areas, and the healing points are not listed in the
// order of their lands. The switch "Show 1" is a sibling of land 1 and not its child, so that it
// keeps working while it has the land hidden.
const char* SmallMap = R"({"nodes": [
 {"name": "Test Map", "components": [{"type": "MapController", "mapIndex": 0, "music": "Tune",
   "pointStart": "Start", "pointGateTele": "Tele", "healthArea": ["Heal A", "Heal C", "Heal B"]}],
  "children": [
   {"name": "Land 0", "components": [{"type": "%LAND0%"}], "children": [
     {"name": "L0 Ground", "position": [0, -0.5, 0], "components": [{"type": "Ground", "size": [10, 1, 10]}]},
     {"name": "L0 Area 0", "position": [2, 0, 2], "components": [{"type": "BattleArea"}]},
     {"name": "L0 Fishing Area", "position": [0, 0, -3], "components": [{"type": "BattleFishing"}]},
     {"name": "L0 Area 1", "position": [-2, 0, 2], "components": [{"type": "BattleArea"}]},
     {"name": "L0 Gate to 1", "position": [4.5, 0, 0], "components": [{"type": "Gate", "landOpen": "Land 1"}]},
     {"name": "L0 Gate to 2", "position": [0, 0, 4.5], "components": [{"type": "Gate", "landOpen": "Land 2"}]},
     {"name": "Heal A", "position": [1, 0, 1], "components": [{"type": "HealthArea", "landOwen": "Land 0"}]}]},
   {"name": "Land 1", "position": [20, 0, 0], "components": [{"type": "LandControl"}], "children": [
     {"name": "L1 Ground", "position": [0, -0.5, 0], "components": [{"type": "Ground", "size": [10, 1, 10]}]},
     {"name": "L1 Area 0", "components": [{"type": "BattleArea"}]},
     {"name": "L1 Egg", "position": [3, 0, 3], "components": [{"type": "Egg"}]},
     {"name": "Heal B", "position": [-1, 0, 0], "components": [{"type": "HealthArea", "landOwen": "Land 1"}]}]},
   {"name": "Land 2", "position": [0, 0, 20], "components": [{"type": "LandControl"}], "children": [
     {"name": "L2 Ground", "position": [0, -0.5, 0], "components": [{"type": "Ground", "size": [10, 1, 10]}]},
     {"name": "Heal C", "components": [{"type": "HealthArea", "landOwen": "Land 2"}]}]},
   {"name": "Start", "position": [0, 0, -3]},
   {"name": "Tele", "position": [20, 0, 3]},
   {"name": "Show 1", "position": [20, 0, 0],
    "components": [{"type": "CheckShowHide", "radiusCheck": 8, "landControl": "Land 1"}]}
  ]}]})";

// An area with the given species and a single entry each for number and level; most tests look at
// the species alone.
game::AreaData Table(std::vector<int> species) {
    game::AreaData area;
    area.idMonster = std::move(species);
    area.number = std::vector<int>{1};
    area.level = std::vector<int>{1};
    return area;
}

// SetUp makes the record and the GameManager, but no map. A test calls Load() to build the scene,
// sets the record as it needs it, and then calls map->OnStart(), which shows or hides the lands
// and gates by that record.
class MapControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Each test has its own folder, named after it and emptied first, so files left by another
        // test or a broken run cannot be read. The folder is set before the GameManager exists, so
        // that its files go there from the start.
        dataDir = testsupport::UniqueFolder(std::string("tamerlands-map-") + info->name());
        std::filesystem::remove_all(dataDir);
        platform::Files::SetDataFolder(dataDir.string());
        platform::Prefs::Open(dataDir.string() + "/prefs.json");
        scene.SetFacility(&physics);
        scene.SetFacility(&audio);
        // The name has to match the "music" entry in SmallMap, as the map asks for its tune by
        // name.
        platform::AudioClip tune{"Tune", 100, std::vector<float>(100, 0.1f)};
        audio.AddClip(tune);
        // The loader must know the component types before Load() hands it the text that names
        // them.
        game::MapSceneFactories::Register(loader);

        game::GameContent content;
        game::MapData map;
        map.nameMap = "Test Map";
        // Two heading lines and then one for each land, matching the three tiles below.
        map.dataWorld = std::string("h\nh\nland 0\nland 1\nland 2\n");
        map.tileMapDatas.resize(3);
        // Species 2 is in both areas, to test that it is listed once. Species 9 is only fished and
        // 5 only comes from the egg, so neither may turn up in the list of the map's monsters.
        map.tileMapDatas[0].areaDatas = {Table({1, 2}), Table({2, 3})};
        map.tileMapDatas[0].hasFishing = true;
        map.tileMapDatas[0].fishingData = Table({9});
        map.tileMapDatas[1].areaDatas = {Table({4})};
        map.tileMapDatas[1].hasEgg = true;
        map.tileMapDatas[1].eggData = Table({5});
        map.ApplyFirstRun();
        // push_back stores a copy, so the record has to be complete by now. From here on the tests
        // change gm->mapData, which Tile() gives access to.
        content.mapData.push_back(map);
        gm = &scene.CreateNode("GameManager")->AddComponent<game::GameManager>(std::move(content));
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    game::MapController& Load(const std::string& landZero = "LandControl") {
        std::string text = SmallMap;
        // Replaces the 7 characters of %LAND0% in a copy of the text, so one map serves for both a
        // plain land and the tutorial land.
        text.replace(text.find("%LAND0%"), 7, landZero);
        std::string error;
        platform::Node* root = loader.BuildFromText("Small", "Small.json", text, nullptr, error);
        EXPECT_NE(root, nullptr) << error;
        // The map is remembered for Land() and GateTo(). A later Load() replaces it, and
        // references to lands of the earlier map must not be used after that.
        map = root->GetComponentInChildren<game::MapController>(true);
        return *map;
    }
    game::TileMapData& Tile(int i) { return gm->mapData[0].tileMapDatas[static_cast<size_t>(i)]; }
    game::LandControl& Land(int i) { return *map->allLandInMap.at(static_cast<size_t>(i)); }
    game::Gate& GateTo(int target) {
        for (auto* gate : Land(0).allGateInLand) {
            // Gates are told apart by the land they open and not by their place in the list, so a
            // test does not depend on the order of gates.
            if (gate->landOpen->indexLand == target) return *gate;
        }
        // Throwing makes the test fail right here instead of going on without a gate.
        throw std::runtime_error("no gate");
    }

    std::filesystem::path dataDir;
    // Physics and audio are declared before the scene because it holds pointers to them: members
    // are destroyed in reverse order, so both outlive it.
    platform::Physics physics;
    platform::Audio audio;
    platform::Scene scene{1};
    platform::SceneLoader loader{scene};
    game::GameManager* gm = nullptr;
    game::MapController* map = nullptr;
};

TEST_F(MapControllerTest, OpenLandsShowAndEachGateShowsWhileItsLandIsClosed) {
    struct Case {
        std::set<int> open;
        bool gateTo1, gateTo2;
    };
    // A gate shows exactly while the land behind it is closed. With lands 0 and 2 open, only the
    // gate to land 1 is left.
    const Case cases[] = {{{0}, true, true}, {{0, 1}, false, true}, {{0, 2}, true, false}, {{0, 1, 2}, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "open lands " << c.open.size());
        Load();
        // The record outlives the loaded map, so every land is set in each case, closed ones too;
        // otherwise a land opened by an earlier case would stay open. It is done before OnStart,
        // which reads these flags.
        for (int i = 0; i < 3; ++i) Tile(i).isOpen = c.open.count(i) != 0;
        map->OnStart();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Land(i).GetNode().ActiveSelf(), c.open.count(i) != 0) << "land " << i;
        EXPECT_EQ(GateTo(1).GetNode().ActiveSelf(), c.gateTo1);
        EXPECT_EQ(GateTo(2).GetNode().ActiveSelf(), c.gateTo2);
        if (c.gateTo1) {
            // The gate works on the record itself, not on a copy, so coins fed into it are already
            // where they will be saved from.
            EXPECT_EQ(GateTo(1).gateData, &Tile(0).gateDatas[static_cast<size_t>(GateTo(1).indexGate)]);
        }
        // Unloading is only asked for here; Update carries it out, and the frame lets the scene
        // finish the removal before the next case loads a map of the same name.
        loader.UnloadSceneAsync("Small");
        loader.Update();
        testsupport::Frame(scene, 1.0f / 60.0f);
    }
}

TEST_F(MapControllerTest, SetupBindsAreasAndPricesGatesFromTheRecord) {
    Load();
    // The fishing area is the second of three in the scene. Were it counted, "L0 Area 1" would sit
    // at index 2 and be bound to the wrong table, or to none.
    ASSERT_EQ(Land(0).allBattleAreas.size(), 2u) << "the fishing area is kept apart";
    EXPECT_EQ(Land(0).allBattleAreas[0]->GetNode().Name(), "L0 Area 0");
    EXPECT_EQ(Land(0).allBattleAreas[1]->GetNode().Name(), "L0 Area 1");
    // The addresses are compared, so the area must use the map's own table and not one with the
    // same contents.
    EXPECT_EQ(Land(0).allBattleAreas[1]->areaData, &Tile(0).areaDatas[1]);
    ASSERT_NE(Land(0).battleFishing, nullptr);
    EXPECT_NE(Land(1).egg, nullptr);
    // SetUp fills in no gate entries itself. After loading there is one for each gate, in the
    // order of the gates in the land.
    ASSERT_EQ(Tile(0).gateDatas.size(), 2u);
    EXPECT_EQ(Tile(0).gateDatas[0].indexLandOpen, 1);
    EXPECT_EQ(Tile(0).gateDatas[1].indexLandOpen, 2);

    // Coins already fed into a gate survive the next load of the map.
    Tile(0).gateDatas[0].coinCurrent = 42;
    loader.UnloadSceneAsync("Small");
    loader.Update();
    testsupport::Frame(scene, 1.0f / 60.0f);
    Load();
    // Loading the map a second time must keep the entry already in the record; a fresh one would
    // have lost the 42.
    EXPECT_EQ(Tile(0).gateDatas[0].coinCurrent, 42);
}

TEST_F(MapControllerTest, SpeciesListsHoldEachSpeciesOnceAndIgnoreFishedOnes) {
    Load();
    // Opened before OnStart, which builds the list: {1, 2}, {2, 3} and {4} together give 1, 2, 3,
    // 4.
    Tile(1).isOpen = true;
    map->OnStart();
    std::vector<int> ids;
    for (const auto& type : map->typeMonsterInMaps) ids.push_back(type.idMonster);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));

    game::MonsterData shared, fished;
    shared.idMonster = 2;
    fished.idMonster = 9;
    auto& a = scene.CreateNode("a")->AddComponent<game::MonsterControl>();
    auto& b = scene.CreateNode("b")->AddComponent<game::MonsterControl>();
    a.dataMonster = &shared;
    b.dataMonster = &fished;
    // Monster a is of species 2 and goes into that list. Species 9 has no entry, so adding b must
    // change nothing and must not create one.
    map->AddMonsterToList(&a);
    map->AddMonsterToList(&b);
    for (const auto& type : map->typeMonsterInMaps) {
        EXPECT_EQ(type.monsterAlive.size(), type.idMonster == 2 ? 1u : 0u) << "species " << type.idMonster;
    }
    map->RemoveMonsterInList(&a);
    // Removing b, which was never in a list, has to be harmless; a fished monster may be taken out
    // like any other.
    map->RemoveMonsterInList(&b);
    for (const auto& type : map->typeMonsterInMaps) EXPECT_TRUE(type.monsterAlive.empty());
}

TEST_F(MapControllerTest, RevivalIsAtTheLastListedHealingPointOfAnOpenLand) {
    Load();
    struct Case {
        std::set<int> open;
        std::string expected;
    };
    // The list runs A, C, B, and the last one on an open land wins. With all lands open that is
    // Heal B on land 1, although land 2 has the higher number; with lands 0 and 2 open, B is
    // passed over and C is taken.
    const Case cases[] = {{{0}, "Heal A"}, {{0, 2}, "Heal C"}, {{0, 1}, "Heal B"}, {{0, 1, 2}, "Heal B"}};
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i) Tile(i).isOpen = c.open.count(i) != 0;
        platform::Node* expected = scene.FindByName(c.expected);
        EXPECT_EQ(map->GetAreaRevive(), expected->Position()) << c.expected;
    }
    // No healing point on an open land: the start point.
    map->healthArea = {map->healthArea[2]};  // Heal B only
    Tile(1).isOpen = false;
    EXPECT_EQ(map->GetAreaRevive(), map->pointStart->Position());
}

TEST_F(MapControllerTest, LeavingSavesTheFirstTimeOnly) {
    Load();
    // The file is named after the map's nameMap, not after its index or its scene.
    const std::string file = dataDir.string() + "/map_Test Map.fun";
    ASSERT_TRUE(gm->mapData[0].sendEvent);
    // The first departure clears sendEvent and writes the map's file; the cleared flag is what
    // keeps a second one from writing again.
    map->UnloadMap();
    EXPECT_FALSE(gm->mapData[0].sendEvent);
    EXPECT_TRUE(std::filesystem::exists(file));
    // Deleted so that a second save would show, since the file would otherwise exist either way.
    std::filesystem::remove(file);
    map->UnloadMap();
    EXPECT_FALSE(std::filesystem::exists(file)) << "leaving again saves nothing";

    // While sendEvent is set the time in the map counts.
    gm->mapData[0].sendEvent = true;
    gm->timeInMap = 0.0f;
    map->OnStart();
    // Sixty frames of 1/60 second add up to 1.0; the tolerance of 0.02 allows for a little more
    // than one frame.
    for (int i = 0; i < 60; ++i) testsupport::Frame(scene, 1.0f / 60.0f);
    EXPECT_NEAR(gm->timeInMap, 1.0f, 0.02f);
}

TEST_F(MapControllerTest, MusicObeysTheSwitchAtMapStart) {
    Load();
    // The setting is read when the map starts, so it has to be written before OnStart. The music
    // source exists all the same, it just does not play.
    platform::Prefs::SetInt(game::KeyPre::Music, 0);
    map->OnStart();
    ASSERT_NE(map->musicBg, nullptr);
    EXPECT_FALSE(map->musicBg->IsPlaying());
    platform::Prefs::SetInt(game::KeyPre::Music, 1);
    EXPECT_FALSE(map->musicBg->IsPlaying()) << "back on, it waits for the next map start";
    map->OnStart();
    EXPECT_TRUE(map->musicBg->IsPlaying());
    // The tune has to repeat, as nothing starts it again until the next map start.
    EXPECT_TRUE(map->musicBg->loop);
}

TEST_F(MapControllerTest, OpenLandsAreSwitchedByTheHerosDistance) {
    auto& gc = scene.CreateNode("GameController")->AddComponent<game::GameController>();
    // The switch measures the distance to the hero of the GameController, so both are in place
    // before the map that holds the switch is loaded.
    gc.player = &game::HeroBuilder::Build(scene);
    platform::Node* hero = gc.player->main;
    Load();
    auto* check = scene.FindByName("Show 1")->GetComponent<game::CheckShowHide>();
    auto frame = [&] { testsupport::Frame(scene, 1.0f / 60.0f); };

    // Closed: distance does nothing.
    map->OnStart();
    // He stands right on the switch, at distance 0, so only the closed land can be the reason that
    // nothing shows.
    hero->SetPosition({20, 0, 0});
    frame();
    EXPECT_FALSE(Land(1).GetNode().ActiveSelf());

    Tile(1).isOpen = true;
    hero->SetPosition({0, 0, 0});
    // He is 20 away, well outside 8, and yet the land stays on: until he has been near once, the
    // switch has not turned it on and so does not turn it off.
    map->OnStart();
    frame();
    EXPECT_TRUE(Land(1).GetNode().ActiveSelf()) << "shown at map start until the hero has once been near";
    EXPECT_FALSE(check->Showing());
    hero->SetPosition({14, 0, 0});  // 6 from its switch, inside 8
    frame();
    EXPECT_TRUE(check->Showing());
    hero->SetPosition({11, 0, 0});  // 9 away
    frame();
    // This time the land does go off, because he has been inside the radius and has left it.
    EXPECT_FALSE(Land(1).GetNode().ActiveSelf());
    hero->SetPosition({12, 0, 0});  // exactly 8: on
    frame();
    EXPECT_TRUE(Land(1).GetNode().ActiveSelf());
}

// Each step changes one thing the switch measures (or none) and says what the
// land then is; only the switch's own answer moves it.
TEST_F(MapControllerTest, AnOpenLandsSwitchAnswersEveryChangeOfWhatItMeasures) {
    auto& gc = scene.CreateNode("GameController")->AddComponent<game::GameController>();
    gc.player = &game::HeroBuilder::Build(scene);
    platform::Node* hero = gc.player->main;
    Load();
    auto* check = scene.FindByName("Show 1")->GetComponent<game::CheckShowHide>();
    platform::Node& land = Land(1).GetNode();
    platform::Node* mapRoot = scene.FindByName("Test Map");
    // Run before the land is opened and the hero placed, so the components' own start is over and
    // does not mix with the steps below.
    testsupport::Frame(scene, 1.0f / 60.0f);  // everything starts
    Tile(1).isOpen = true;
    map->OnStart();
    hero->SetPosition({13, 0, 0});  // 7 from the switch at (20, 0, 0), inside 8
    testsupport::Frame(scene, 1.0f / 60.0f);
    ASSERT_TRUE(check->Showing());

    // The switch's answer and the land's state are kept apart, because something else can hide the
    // land while the answer stays the same.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool showing;
        bool landActive;
    };
    // The steps build on each other. At x = 11 he is 9 from the switch at 20: outside 8, inside
    // the new radius of 10. Moved to 22, the switch is 11 away; shifting the whole map by -2 puts
    // it back at 20, with the hero, who is not part of the map, still at 11. A land hidden by
    // someone else stays hidden while the answer remains "in", and is shown again only after he
    // has left and returned.
    const Step steps[] = {
        {"the hero steps out", [&] { hero->SetPosition({11, 0, 0}); }, false, false},
        {"nothing changes", [] {}, false, false},
        {"the radius grows to reach him", [&] { check->radiusCheck = 10; }, true, true},
        {"the switch moves away", [&] { check->GetNode().SetPosition({22, 0, 0}); }, false, false},
        {"the map under it moves it back", [&] { mapRoot->SetPosition({-2, 0, 0}); }, true, true},
        {"someone else hides the land", [&] { land.SetActive(false); }, true, false},
        {"the hero shuffles but stays in", [&] { hero->SetPosition({11.5f, 0, 0}); }, true, false},
        {"the hero leaves", [&] { hero->SetPosition({0, 0, 0}); }, false, false},
        {"the hero comes back", [&] { hero->SetPosition({13, 0, 0}); }, true, true},
        {"the land closes while he walks away", [&] {
             // Closed in the same step as he leaves, so the switch must keep its last answer and
             // leave the land alone. Once the land opens again, his distance of 20 counts and it
             // goes off.
             Tile(1).isOpen = false;
             hero->SetPosition({0, 0, 0});
         }, true, true},
        {"it opens again with him away", [&] { Tile(1).isOpen = true; }, false, false},
    };
    for (const Step& step : steps) {
        step.change();
        // One frame for each step: a change must be answered in the very next frame, not some
        // frames later.
        testsupport::Frame(scene, 1.0f / 60.0f);
        EXPECT_EQ(check->Showing(), step.showing) << step.what;
        EXPECT_EQ(land.ActiveSelf(), step.landActive) << step.what;
    }
}

TEST_F(MapControllerTest, TutorialLandShowsItsGatesOnceTheFirstBattleIsWon) {
    // Made once and kept through all cases; only the states of its two steps are set anew, while
    // the map is loaded afresh each time.
    auto& tutorial = scene.CreateNode("Tutorial")->AddComponent<game::TutorialController>();
    using State = game::TutorialNode::State;
    struct Case {
        State battle;
        State unlockNew;
        bool shown;
    };
    // A restart after the win but before the unlock step began, and one after
    // paying began, must both find the gate.
    const Case cases[] = {
        {State::None, State::None, false},    {State::Running, State::None, false},
        {State::End, State::None, true},      {State::End, State::Start, true},
        {State::End, State::End, true},       {State::None, State::Running, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "battle " << static_cast<int>(c.battle) << ", unlock "
                                        << static_cast<int>(c.unlockNew));
        // The same map with the tutorial's kind of land as land 0; the plain one would show its
        // gates whatever the tutorial's state.
        Load("TutorialLand");
        // Set between loading and OnStart, since the land decides about its gates at map start.
        tutorial.battle.state = c.battle;
        tutorial.unlockNew.state = c.unlockNew;
        map->OnStart();
        EXPECT_EQ(GateTo(1).GetNode().ActiveSelf(), c.shown);
        loader.UnloadSceneAsync("Small");
        loader.Update();
        testsupport::Frame(scene, 1.0f / 60.0f);
    }
}

}  // namespace
