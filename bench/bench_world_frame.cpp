// The cost of one headless frame of the running world: Map1 loaded, the hero
// walking a circle on the first land with his pet following, and the cost of
// loading a map scene (build, set-up and navigation mesh).
#include "core/GameController.h"
#include "game/Game.h"
#include "platform/scene/SceneLoader.h"
#include "player/PlayerController.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

namespace {

std::string DataDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    return dir.string();
}

void StartedGame(game::Game& g) {
    for (int i = 0; i < 600 && (game::GameController::ins->mapController == nullptr ||
                                game::GameController::ins->player->BusyTime());
         ++i) {
        g.Frame(1.0f / 60.0f);
    }
}

void BM_WorldFrame(benchmark::State& state) {
    game::GameOptions options;
    options.dataDir = DataDir("tamerlands-bench-world-frame");
    game::Game g(options);
    StartedGame(g);
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 0.02f;
        g.GetInput().SetAxes({std::cos(angle), std::sin(angle)});
        g.Frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

void BM_LoadMapScene(benchmark::State& state) {
    game::GameOptions options;
    options.dataDir = DataDir("tamerlands-bench-map-load");
    game::Game g(options);
    StartedGame(g);
    platform::SceneLoader& loader = g.GetSceneLoader();
    for (auto _ : state) {
        std::string error;
        platform::Node* root = loader.LoadNow("Map3", nullptr, error);
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        loader.UnloadSceneAsync("Map3");
        loader.Update();
        g.GetScene().FlushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadMapScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
