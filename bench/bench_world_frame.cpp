// The cost of one headless frame of the running world, with the heap allocations
// each frame makes beside its time: Map1 loaded and the hero walking a circle on
// the first land with his pet following; a battle held steady (nobody deals
// damage that kills) with a chosen number of crowd agents, beside a bare
// DetourCrowd update of the same agents on the same mesh; and the cost of loading
// a map scene (build, set-up and navigation mesh).
#include "AllocCounter.h"

#include "battle/BattleArea.h"
#include "battle/MonsterControl.h"
#include "battle/PlayerCombat.h"
#include "core/GameController.h"
#include "game/Game.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneLoader.h"
#include "player/PlayerController.h"
#include "world/LandControl.h"
#include "world/MapController.h"

#include <DetourCrowd.h>
#include <DetourPathCorridor.h>
#include <DetourNavMesh.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
constexpr float Step = 1.0f / 60.0f;

// One folder per process: two benchmark programs may run at once.
std::string DataDir(const char* name) {
    auto dir = fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir.string();
}

bool HeroFree() {
    auto* gc = game::GameController::ins;
    return gc != nullptr && gc->mapController != nullptr && !gc->LoadingMap() && !gc->player->BusyTime();
}

void StartedGame(game::Game& g) {
    for (int i = 0; i < 600 && !HeroFree(); ++i) g.Frame(Step);
}

// Allocations per iteration, reported beside the time. TAMERLANDS_ALLOC_TRACE=N
// prints the call stacks of the first N allocations inside the measured loop.
struct AllocationsPerIteration {
    explicit AllocationsPerIteration(benchmark::State& s) : state(s) {
        alloccount::TraceNext(alloccount::TraceFromEnvironment());
    }
    benchmark::State& state;
    std::uint64_t before = alloccount::Now();
    ~AllocationsPerIteration() {
        alloccount::TraceNext(0);
        state.counters["allocs_per_frame"] = benchmark::Counter(
            static_cast<double>(alloccount::Now() - before), benchmark::Counter::kAvgIterations);
    }
};

// Ends the battle kept between runs (one game at a time).
void DropKeptBattle();

void BM_WorldFrame(benchmark::State& state) {
    DropKeptBattle();
    game::GameOptions options;
    options.dataDir = DataDir("tamerlands-bench-world-frame");
    game::Game g(options);
    StartedGame(g);
    float angle = 0.0f;
    // A lap first, so every lazily grown buffer has reached its size.
    for (int i = 0; i < 400; ++i) {
        angle += 0.02f;
        g.GetInput().SetAxes({std::cos(angle), std::sin(angle)});
        g.Frame(Step);
    }
    AllocationsPerIteration count{state};
    for (auto _ : state) {
        angle += 0.02f;
        g.GetInput().SetAxes({std::cos(angle), std::sin(angle)});
        g.Frame(Step);
    }
}

// A copy of the shipped content whose first battle area of the first land holds
// `monsters` wild monsters and whose other areas there are left out, so the
// crowd holds the pet and those monsters only; the tutorial is skipped.
std::string BattleContent(int monsters) {
    const fs::path source = TAMERLANDS_CONTENT_DIR;
    // One folder per process: two benchmark programs may run at once.
    const fs::path dir = fs::temp_directory_path() /
                         ("tamerlands-bench-content-" + std::to_string(::getpid()) + "-" + std::to_string(monsters));
    fs::remove_all(dir);
    fs::copy(source, dir, fs::copy_options::recursive);

    nlohmann::json settings;
    std::ifstream(dir / "game.json") >> settings;
    settings["settings"]["tutorial"]["skipTutorial"] = true;
    std::ofstream(dir / "game.json") << settings.dump(2);

    std::ifstream in(dir / "maps" / "World1.csv");
    std::stringstream out;
    std::string line;
    int row = 0;
    while (std::getline(in, line)) {
        if (row++ == 2) {  // the first land: header, description, then its row
            std::vector<std::string> cells;
            std::stringstream cellStream(line);
            std::string cell;
            while (std::getline(cellStream, cell, ',')) cells.push_back(cell);
            if (line.back() == ',') cells.emplace_back();
            cells[2] = std::to_string(monsters);  // "Area 1 counts"
            for (size_t c = 4; c <= 15; ++c) cells[c].clear();  // areas 2 to 5
            line.clear();
            for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
        }
        out << line << '\n';
    }
    in.close();
    std::ofstream(dir / "maps" / "World1.csv") << out.str();
    return dir.string();
}

// The whole game in a fight at the first area of the first land with `agents`
// crowd agents in all (the pet and the fighting monsters). Blows land but do no
// harm, so the fight goes on for as long as the benchmark runs.
class SteadyBattle {
public:
    explicit SteadyBattle(int agents) {
        const int monsters = std::max(1, agents - 1);
        game::GameOptions options;
        options.dataDir = DataDir("tamerlands-bench-battle");
        options.contentDir = BattleContent(monsters);
        options.seed = 3;
        game = std::make_unique<game::Game>(options);
        StartedGame(*game);
        auto* gc = game::GameController::ins;
        area = gc->mapController->allLandInMap.at(0)->allBattleAreas.at(0);
        // Walk in.
        for (int i = 0; i < 900 && !area->isFight; ++i) {
            platform::Vector3 d = area->GetNode().Position() - gc->player->main->Position();
            d.y = 0;
            d = d.Normalized();
            game->GetInput().SetAxes({d.x, d.z});
            Harmless();
            game->Frame(Step);
        }
        game->GetInput().SetAxes({});
        // Long enough for every pool and kept buffer to reach its size.
        for (int i = 0; i < 600; ++i) Frame();
        fs::remove_all(options.contentDir);
    }

    void Frame() {
        Harmless();
        game->Frame(Step);
    }

    bool Fighting() const { return area->isFight; }
    int Agents() const { return game->GetNav().AgentCount(); }
    platform::NavWorld& Nav() { return game->GetNav(); }

    // Every fighter of the battle: the area's monsters and the squad's pets.
    std::vector<game::MonsterControl*> Fighters() const {
        std::vector<game::MonsterControl*> all(area->monsterInArea.begin(), area->monsterInArea.end());
        for (game::MonsterControl* m : game::GameController::ins->player->playerCombat->petInSquad) all.push_back(m);
        return all;
    }

private:
    void Harmless() {
        for (game::MonsterControl* m : area->monsterInArea) m->atk = 0.0f;
        for (game::MonsterControl* m : game::GameController::ins->player->playerCombat->petInSquad) m->atk = 0.0f;
    }

    std::unique_ptr<game::Game> game;
    game::BattleArea* area = nullptr;
};

// One battle at a time (the game's managers are single), kept from one run of a
// benchmark to the next: Google Benchmark calls a benchmark several times while
// it settles the iteration count, and a battle carried on is one whose pools and
// buffers have long reached their size, which is what a steady frame means.
std::unique_ptr<SteadyBattle> keptBattle;
int keptAgents = 0;

void DropKeptBattle() {
    keptBattle.reset();
    keptAgents = 0;
}

SteadyBattle& BattleOf(int agents) {
    if (keptBattle == nullptr || keptAgents != agents) {
        keptBattle.reset();
        keptBattle = std::make_unique<SteadyBattle>(agents);
        keptAgents = agents;
    }
    return *keptBattle;
}

// The measured steps are functions of their own, so a profiler can count the
// instructions of exactly these: valgrind --tool=callgrind --toggle-collect=...
[[gnu::noinline]] void MeasuredBattleFrame(SteadyBattle& battle) { battle.Frame(); }

void BM_BattleFrame(benchmark::State& state) {
    SteadyBattle& battle = BattleOf(static_cast<int>(state.range(0)));
    if (!battle.Fighting()) {
        state.SkipWithError("the hero never got into the fight");
        return;
    }
    // Beside the bare crowd below: the crowd's own step inside these very frames,
    // the same agents in the same state, timed as the frames run (one step in a
    // few, so the clock costs the frame next to nothing).
    battle.Nav().TimeCrowdSteps(true);
    const double crowdBefore = battle.Nav().CrowdStepSeconds();
    const auto start = std::chrono::steady_clock::now();
    {
        AllocationsPerIteration count{state};
        for (auto _ : state) MeasuredBattleFrame(battle);
    }
    const double frames = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double crowd = battle.Nav().CrowdStepSeconds() - crowdBefore;
    battle.Nav().TimeCrowdSteps(false);
    state.counters["crowd_in_frame_us"] =
        benchmark::Counter(crowd * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["frame_per_own_crowd"] = crowd > 0.0 ? frames / crowd : 0.0;
    state.counters["agents"] = battle.Agents();
}

// A fighter of the bare crowd: it chases the agent its fighter in the game
// chases, and stands once within its fighter's stopping distance.
struct Chaser {
    int index;
    int chased;
    float stop;
    bool walking = false;
    float asked[3] = {1e30f, 1e30f, 1e30f};
};

// What the game's steering does each frame, on the bare crowd: a move request
// only when the chased agent has moved since the last one, and a stop (the
// target dropped) within stopping distance.
[[gnu::noinline]] void MeasuredCrowdStep(dtCrowd& crowd, std::vector<Chaser>& chasers) {
    for (Chaser& c : chasers) {
        const dtCrowdAgent* a = crowd.getAgent(c.index);
        const dtCrowdAgent* t = crowd.getAgent(c.chased);
        const float dx = t->npos[0] - a->npos[0], dz = t->npos[2] - a->npos[2];
        if (dx * dx + dz * dz <= c.stop * c.stop) {
            if (c.walking) crowd.resetMoveTarget(c.index);
            c.walking = false;
            continue;
        }
        const float mx = t->npos[0] - c.asked[0], my = t->npos[1] - c.asked[1], mz = t->npos[2] - c.asked[2];
        if (c.walking && mx * mx + my * my + mz * mz < 1e-6f) continue;
        crowd.requestMoveTarget(c.index, t->corridor.getFirstPoly(), t->npos);
        std::copy(t->npos, t->npos + 3, c.asked);
        c.walking = true;
    }
    crowd.update(Step, nullptr);
}

// The same agents, on the same mesh, in a crowd of their own: their places and
// parameters copied from the game's crowd in the middle of the fight, each one
// chasing whom its fighter chases there.
void BM_BareCrowd(benchmark::State& state) {
    SteadyBattle& battle = BattleOf(static_cast<int>(state.range(0)));
    dtCrowd* source = battle.Nav().DetourCrowd();
    const dtNavMesh* mesh = battle.Nav().DetourMesh();
    if (source == nullptr || mesh == nullptr) {
        state.SkipWithError("no crowd");
        return;
    }
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(source->getAgentCount(), 1.0f, const_cast<dtNavMesh*>(mesh));
    for (int i = 0; i < DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS; ++i) {
        if (const dtObstacleAvoidanceParams* p = source->getObstacleAvoidanceParams(i)) {
            crowd->setObstacleAvoidanceParams(i, p);
        }
    }
    // A fighter's agent is the one standing where its node stands.
    const std::vector<game::MonsterControl*> fighters = battle.Fighters();
    std::vector<int> indexOf(fighters.size(), -1);
    for (int i = 0; i < source->getAgentCount(); ++i) {
        const dtCrowdAgent* a = source->getAgent(i);
        if (!a->active) continue;
        const int index = crowd->addAgent(a->npos, &a->params);
        if (index < 0) continue;
        for (size_t f = 0; f < fighters.size(); ++f) {
            const platform::Vector3 at = fighters[f]->GetNode().Position();
            if (std::abs(at.x - a->npos[0]) + std::abs(at.z - a->npos[2]) < 1e-3f) indexOf[f] = index;
        }
    }
    std::vector<Chaser> chasers;
    for (size_t f = 0; f < fighters.size(); ++f) {
        const auto target = std::find(fighters.begin(), fighters.end(), fighters[f]->monsterTarget);
        if (indexOf[f] < 0 || target == fighters.end() || indexOf[target - fighters.begin()] < 0) continue;
        const platform::NavAgent* agent = fighters[f]->navMeshAgent;
        chasers.push_back({indexOf[f], indexOf[target - fighters.begin()], agent ? agent->stoppingDistance : 0.0f});
    }
    for (int i = 0; i < 10; ++i) MeasuredCrowdStep(*crowd, chasers);
    {
        AllocationsPerIteration count{state};
        for (auto _ : state) MeasuredCrowdStep(*crowd, chasers);
    }
    int active = 0;
    for (int i = 0; i < crowd->getAgentCount(); ++i) active += crowd->getAgent(i)->active ? 1 : 0;
    state.counters["agents"] = active;
    state.counters["chasers"] = static_cast<double>(chasers.size());
    dtFreeCrowd(crowd);
}

void BM_LoadMapScene(benchmark::State& state) {
    DropKeptBattle();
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

// The frame benchmarks, with as many frames as fit the run's time, or exactly
// TAMERLANDS_BENCH_FRAMES of them: a fight drifts as it goes on, so two builds
// profiled side by side (callgrind) are only comparable over the same frames.
void RegisterFrameBenchmarks() {
    const char* fixed = std::getenv("TAMERLANDS_BENCH_FRAMES");
    long frames = 0;
    if (fixed != nullptr) {
        char* end = nullptr;
        frames = std::strtol(fixed, &end, 10);
        if (end == fixed || *end != '\0' || frames <= 0) {
            std::fprintf(stderr, "TAMERLANDS_BENCH_FRAMES=%s is not a positive whole number; frames run as time allows\n",
                         fixed);
            frames = 0;
        }
    }
    auto add = [frames](const char* name, void (*run)(benchmark::State&), std::initializer_list<int> agents) {
        benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMicrosecond);
        for (int n : agents) b->Arg(n);
        if (frames > 0) b->Iterations(frames);
    };
    add("BM_WorldFrame", BM_WorldFrame, {});
    add("BM_BattleFrame", BM_BattleFrame, {4, 27, 56, 121});
    add("BM_BareCrowd", BM_BareCrowd, {4, 27, 56, 121});
}

}  // namespace

int main(int argc, char** argv) {
    RegisterFrameBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    DropKeptBattle();  // before the statics it saves through are gone
    benchmark::Shutdown();
    return 0;
}
