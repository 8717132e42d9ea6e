// What loading a map costs, on every shipped map: the whole load into a running
// game (the scene's nodes, its set-up and the navigation mesh, built or read from
// its cache), and the mesh build alone under each way of cutting regions and each
// cell size, with what that does to the paths (lengths between the map's places
// beside a fine watershed mesh's).
//
//   bench_map_load --benchmark_filter='BM_LoadMap'      the load, map by map: from
//                                                       the mesh cache, and first time
//   bench_map_load --benchmark_filter='BM_NavmeshBuild' the build settings compared
//   bench_map_load --benchmark_filter='BM_LoadDungeon'  a generated dungeon, from the
//                                                       mesh cache and first time
#include "activities/Egg.h"
#include "activities/PointFishing.h"
#include "battle/BattleArea.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "data/GameContent.h"
#include "game/Game.h"
#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneLoader.h"
#include "player/PlayerController.h"
#include "world/Gate.h"
#include "world/GateTele.h"
#include "world/HealthArea.h"
#include "world/LandControl.h"
#include "world/MapController.h"
#include "world/DungeonStarter.h"
#include "world/MapSceneFactories.h"
#include "platform/dungeon/DungeonGenerator.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::NavBuildSettings;
using platform::Vector3;
constexpr int MapCount = 12;
constexpr float Step = 1.0f / 60.0f;
constexpr float Snap = 2.5f;

std::string ContentDir() { return TAMERLANDS_CONTENT_DIR; }

std::string DataDir(const std::string& name) {
    auto dir = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir.string();
}

std::string MapName(int map) { return "Map" + std::to_string(map); }

// --- the whole load ---------------------------------------------------------------

bool HeroFree() {
    auto* gc = game::GameController::ins;
    return gc != nullptr && gc->mapController != nullptr && !gc->LoadingMap() && !gc->player->BusyTime();
}

void Unload(game::Game& g, const std::string& name) {
    platform::SceneLoader& loader = g.GetSceneLoader();
    loader.UnloadSceneAsync(name);
    loader.Update();
    g.GetScene().FlushDestroyed();
}

void ForgetCachedMeshes(const std::string& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("navmesh_", 0) == 0) fs::remove(entry.path());
    }
}

// A started game whose first map is unloaded again; map N is then loaded on its
// own, as after a map change, and unloaded between rounds (not timed). With
// `firstTime` the navigation mesh cache is emptied before every round, so the
// mesh is built as on the first visit of a fresh install; without, it is read
// from the cache as on every later visit.
void LoadMap(benchmark::State& state, bool firstTime) {
    const std::string name = MapName(static_cast<int>(state.range(0)));
    // As in the game's programs: files are made durable on the writer thread.
    platform::FileWriter::Shared().SetBackground(true);
    game::GameOptions options;
    options.dataDir = DataDir("tamerlands-bench-map-load");
    game::Game g(options);
    for (int i = 0; i < 600 && !HeroFree(); ++i) g.Frame(Step);
    platform::SceneLoader& loader = g.GetSceneLoader();
    for (int map = 1; map <= MapCount; ++map) {
        if (loader.IsLoaded(MapName(map))) Unload(g, MapName(map));
    }
    std::string error;
    if (loader.LoadNow(name, nullptr, error) == nullptr) {  // a first visit fills the cache
        state.SkipWithError(error.c_str());
        return;
    }
    Unload(g, name);
    int polygons = 0;
    for (auto _ : state) {
        if (firstTime) {
            state.PauseTiming();
            platform::FileWriter::Shared().Flush();  // the last round's file is down before it goes
            ForgetCachedMeshes(options.dataDir);
            state.ResumeTiming();
        }
        platform::Node* root = loader.LoadNow(name, nullptr, error);
        if (root == nullptr) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.PauseTiming();
        polygons = g.GetNav().PolygonCount();
        Unload(g, name);
        state.ResumeTiming();
    }
    state.counters["polygons"] = polygons;
    platform::FileWriter::Shared().Flush();
    fs::remove_all(options.dataDir);
}

void BM_LoadMap(benchmark::State& state) { LoadMap(state, false); }
void BM_LoadMapFirstTime(benchmark::State& state) { LoadMap(state, true); }
BENCHMARK(BM_LoadMap)->DenseRange(1, MapCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMapFirstTime)->DenseRange(1, MapCount)->Unit(benchmark::kMillisecond);

// A generated dungeon of each difficulty (the starter's settings, seed 1), dug
// again and again: its rooms, walls, objects and navigation mesh, read from the
// data folder as on every later run, or (`firstTime`) built as on the first.
void LoadDungeon(benchmark::State& state, const char* difficulty, bool firstTime) {
    platform::FileWriter::Shared().SetBackground(true);
    game::GameOptions options;
    options.dataDir = DataDir("tamerlands-bench-dungeon");
    options.buildGameScene = false;
    game::Game g(options);
    platform::Node* canvas = g.GetScene().CreateNode("Canvas");
    game::DungeonStarter& starter = game::DungeonStarter::Build(g.GetScene(), canvas, difficulty, 1);
    for (int i = 0; i < 2; ++i) g.Frame(Step);  // the starter sets the room budget and digs once
    platform::DungeonGenerator& generator = *starter.generator;
    for (auto _ : state) {
        if (firstTime) {
            state.PauseTiming();
            platform::FileWriter::Shared().Flush();
            ForgetCachedMeshes(options.dataDir);
            state.ResumeTiming();
        }
        generator.Generate();
        state.PauseTiming();
        g.GetScene().FlushDestroyed();  // the level dug before
        state.ResumeTiming();
    }
    state.counters["rooms"] = static_cast<double>(generator.Rooms().size());
    state.counters["polygons"] = g.GetNav().PolygonCount();
    platform::FileWriter::Shared().Flush();
    fs::remove_all(options.dataDir);
}

void BM_LoadDungeon(benchmark::State& state, const char* difficulty) { LoadDungeon(state, difficulty, false); }
void BM_LoadDungeonFirstTime(benchmark::State& state, const char* difficulty) { LoadDungeon(state, difficulty, true); }
BENCHMARK_CAPTURE(BM_LoadDungeon, easy, "easy")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadDungeon, hard, "hard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadDungeon, other, "other")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadDungeonFirstTime, easy, "easy")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadDungeonFirstTime, hard, "hard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadDungeonFirstTime, other, "other")->Unit(benchmark::kMillisecond);

// --- the mesh build alone ---------------------------------------------------------

struct MapGround {
    platform::NavGeometry geometry;
    std::vector<Vector3> places;  // the start first, then everything a player walks to
    std::vector<float> referenceLengths;  // start -> place and place -> next, reference settings; < 0 unreachable
};

// The pairs whose paths are compared: from the start to every place, and from
// every place to the next (so paths run every way across the map).
template <typename F>
void ForEachPair(const MapGround& ground, F&& f) {
    const auto& p = ground.places;
    for (size_t i = 1; i < p.size(); ++i) f(p[0], p[i]);
    for (size_t i = 1; i + 1 < p.size(); ++i) f(p[i], p[i + 1]);
}

std::vector<float> PathLengths(const platform::NavWorld& nav, const MapGround& ground) {
    std::vector<float> lengths;
    ForEachPair(ground, [&](Vector3 a, Vector3 b) {
        float length = -1.0f;
        if (!nav.Reachable(a, b, Snap, &length)) length = -1.0f;
        lengths.push_back(length);
    });
    return lengths;
}

// What the paths are compared with: the roundest polygons (watershed) at 0.2 units.
NavBuildSettings ReferenceSettings() {
    NavBuildSettings settings = game::MapController::NavSettings();
    settings.partition = NavBuildSettings::Partition::Watershed;
    settings.cellSize = 0.2f;
    return settings;
}

// Each map's walkable geometry and places, read once from the shipped scenes.
const MapGround& Ground(int map) {
    static std::map<int, MapGround> grounds;
    if (auto it = grounds.find(map); it != grounds.end()) return it->second;
    const std::string dataDir = DataDir("tamerlands-bench-map-ground");
    platform::Files::SetDataFolder(dataDir);
    platform::Physics physics;
    platform::NavWorld nav;
    platform::Scene scene{1};
    platform::SceneLoader loader{scene};
    scene.SetFacility(&physics);
    scene.SetFacility(&nav);
    scene.SetFacility(&loader);
    loader.SetFolder(ContentDir() + "/scenes");
    game::MapSceneFactories::Register(loader);
    auto& gm = scene.CreateNode("GameManager")->AddComponent<game::GameManager>(game::GameContent::Load(ContentDir()));
    for (auto& data : gm.mapData) data.ApplyFirstRun();

    MapGround& ground = grounds[map];
    std::string error;
    platform::Node* root = loader.LoadNow(MapName(map), nullptr, error);
    auto* controller = root != nullptr ? root->GetComponentInChildren<game::MapController>(true) : nullptr;
    if (controller == nullptr) {
        platform::Log::Error("{}: {}", MapName(map), error);
        return ground;
    }
    ground.geometry = controller->WalkableGeometry();
    auto& places = ground.places;
    places.push_back(controller->pointStart->Position());
    for (game::LandControl* land : controller->allLandInMap) {
        for (auto* area : land->allBattleAreas) places.push_back(area->GetNode().Position());
        for (auto* gate : land->allGateInLand) places.push_back(gate->GetNode().Position());
        if (land->egg != nullptr) places.push_back(land->egg->GetNode().Position());
        std::vector<game::PointFishing*> points;
        land->GetNode().GetComponentsInChildren(points, true);
        for (auto* point : points) places.push_back(point->GetNode().Position());
    }
    for (auto* heal : controller->healthArea) places.push_back(heal->GetNode().Position());
    std::vector<game::GateTele*> teles;
    controller->GetNode().GetComponentsInChildren(teles, true);
    for (auto* tele : teles) places.push_back(tele->GetNode().Position());
    places.push_back(controller->pointGateTele->Position());

    platform::NavWorld reference;
    if (reference.Build(ground.geometry, ReferenceSettings())) {
        ground.referenceLengths = PathLengths(reference, ground);
    }
    scene.Destroy(root);
    scene.FlushDestroyed();
    fs::remove_all(dataDir);
    return ground;
}

// Args: map, partition (0 watershed, 1 monotone, 2 layers), cell size in
// hundredths of a unit. Counters: polygons; path_ratio, the summed length of the
// compared paths over the reference settings' (1 = as short); lost_paths, pairs
// the reference joins and these do not.
void BM_NavmeshBuild(benchmark::State& state) {
    const MapGround& ground = Ground(static_cast<int>(state.range(0)));
    if (ground.geometry.Empty() || ground.referenceLengths.empty()) {
        state.SkipWithError("the map did not load");
        return;
    }
    NavBuildSettings settings = game::MapController::NavSettings();
    settings.partition = static_cast<NavBuildSettings::Partition>(state.range(1));
    settings.cellSize = static_cast<float>(state.range(2)) / 100.0f;
    platform::NavWorld nav;
    for (auto _ : state) {
        bool built = nav.Build(ground.geometry, settings);
        benchmark::DoNotOptimize(built);
    }
    const std::vector<float> lengths = PathLengths(nav, ground);
    double total = 0.0, reference = 0.0;
    int lost = 0;
    for (size_t i = 0; i < lengths.size(); ++i) {
        if (ground.referenceLengths[i] < 0.0f) continue;
        if (lengths[i] < 0.0f) {
            ++lost;
            continue;
        }
        total += lengths[i];
        reference += ground.referenceLengths[i];
    }
    state.counters["polygons"] = nav.PolygonCount();
    state.counters["path_ratio"] = reference > 0.0 ? total / reference : 0.0;
    state.counters["lost_paths"] = lost;
}
BENCHMARK(BM_NavmeshBuild)
    ->ArgsProduct({benchmark::CreateDenseRange(1, MapCount, 1), {0, 1, 2}, {15, 20, 25, 30}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
