// Navigation costs on a map-sized world: building the mesh when a map loads, and
// one crowd step with a full battle's worth of walkers.
#include "platform/math/Random.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace platform;

namespace {

// About 100 x 150 units: a grid of lands with gaps between them, each joined to
// its neighbours by bridges, and a few raised plateaus a step up.
NavGeometry MapSizedBoxes() {
    NavGeometry g;
    const int columns = 5, rows = 6;
    const float landX = 18.0f, landZ = 22.0f, gap = 2.0f;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            float x = c * (landX + gap);
            float z = r * (landZ + gap);
            g.AddBoxTop({x, -0.5f, z}, {landX, 1, landZ});
            g.AddBoxTop({x + 3, -0.3f, z + 4}, {4, 1, 4});  // a low plateau, a step up
            if (c + 1 < columns) g.AddBoxTop({x + (landX + gap) * 0.5f, -0.5f, z}, {gap + 1.0f, 1, 3});
            if (r + 1 < rows) g.AddBoxTop({x, -0.5f, z + (landZ + gap) * 0.5f}, {3, 1, gap + 1.0f});
        }
    }
    return g;
}

Vector3 RandomPointOnMap(Random& random) {
    return {random.Range(-8.0f, 88.0f), 0.0f, random.Range(-10.0f, 130.0f)};
}

void BM_BuildMapNavmesh(benchmark::State& state) {
    const NavGeometry geometry = MapSizedBoxes();
    NavWorld nav;
    for (auto _ : state) {
        bool built = nav.Build(geometry);
        benchmark::DoNotOptimize(built);
    }
    state.counters["polygons"] = nav.PolygonCount();
}
BENCHMARK(BM_BuildMapNavmesh)->Unit(benchmark::kMillisecond);

// 40 walkers crossing the map; `everyFrame` sets each destination every frame,
// as the squad following the hero does.
void CrowdUpdate(benchmark::State& state, bool everyFrame) {
    NavWorld nav;
    Scene scene;
    scene.SetFacility(&nav);
    if (!nav.Build(MapSizedBoxes())) {
        state.SkipWithError("navmesh build failed");
        return;
    }
    Random random(7);
    std::vector<NavAgent*> agents;
    std::vector<Vector3> targets;
    for (int i = 0; i < 40; ++i) {
        Node* node = scene.CreateNode("walker");
        Vector3 start;
        nav.SamplePosition(RandomPointOnMap(random), 10.0f, start);
        node->SetPosition(start);
        auto& agent = node->AddComponent<NavAgent>();
        agent.radius = 0.2f;
        agent.speed = 4.0f;
        agent.acceleration = 20.0f;
        agent.avoidanceQuality = NavAgent::MediumQuality;
        agent.stoppingDistance = 1.0f;
        agents.push_back(&agent);
        targets.push_back(RandomPointOnMap(random));
        agent.SetDestination(targets.back());
    }
    for (auto _ : state) {
        for (size_t i = 0; i < agents.size(); ++i) {
            if (agents[i]->HasArrived() || !agents[i]->HasPath()) {
                targets[i] = RandomPointOnMap(random);
                agents[i]->SetDestination(targets[i]);
            } else if (everyFrame) {
                agents[i]->SetDestination(targets[i]);
            }
        }
        nav.Update(1.0f / 60.0f);
    }
}

void BM_Crowd40Agents(benchmark::State& state) { CrowdUpdate(state, false); }
void BM_Crowd40AgentsDestinationEveryFrame(benchmark::State& state) { CrowdUpdate(state, true); }
BENCHMARK(BM_Crowd40Agents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Crowd40AgentsDestinationEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
