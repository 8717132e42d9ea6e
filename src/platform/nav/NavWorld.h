#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class dtCrowd;
class dtNavMesh;

namespace platform {

class NavAgent;

// Recast build parameters, world units.
struct NavBuildSettings {
    // How the walkable cells are cut into regions before they become polygons:
    // watershed gives the roundest polygons and needs a distance field; monotone
    // sweeps rows (fastest, long thin polygons); layers sweeps and keeps stacked
    // floors apart.
    enum class Partition { Watershed, Monotone, Layers };
    Partition partition = Partition::Watershed;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    float agentRadius = 0.3f;     // walkable area keeps this far from edges
    float agentHeight = 1.0f;
    float agentMaxClimb = 0.4f;   // a step up or down between tops that still joins them
    float agentMaxSlope = 45.0f;  // degrees
    float regionMinSize = 4.0f;   // cells; smaller islands are dropped
    int maxAgents = 128;          // crowd capacity
};

// Walkable geometry as triangles. Either winding is accepted: a triangle facing
// down is turned over, since everything given here is meant to be walked on.
struct NavGeometry {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indexes per triangle

    // Adds the top face of a box as walkable ground.
    void AddBoxTop(Vector3 center, Vector3 size);
    // Adds a solid box standing on the ground (a post, a wall): agents walk around it.
    void AddSolidBox(Vector3 center, Vector3 size, Quaternion rotation = {});
    bool Empty() const { return triangles.empty(); }
};

// The navigation mesh of the loaded map (Recast, one tile) and its agents
// (DetourCrowd). Every Detour status is checked; failures are logged and
// reported as false.
class NavWorld {
public:
    NavWorld();
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // Builds the mesh from the map's geometry; false (and logged) on failure, and
    // then there is no mesh at all rather than the last map's. Agents already
    // registered are re-added on the new mesh where their nodes stand.
    bool Build(const NavGeometry& geometry, const NavBuildSettings& settings = {});
    // The same mesh, taken from `cacheFile` when an earlier build left it there for
    // this very geometry and these settings; otherwise built and the file written
    // (atomically, through the shared file writer). A stale or damaged file costs
    // one warning and a fresh build, never the mesh.
    bool BuildCached(const NavGeometry& geometry, const NavBuildSettings& settings, const std::string& cacheFile);
    // What a cache file is checked against: geometry, settings and format together.
    static uint64_t CacheKey(const NavGeometry& geometry, const NavBuildSettings& settings);
    void Clear();
    bool HasMesh() const;
    int PolygonCount() const;

    // The nearest point on the mesh within maxDistance of `position`.
    bool SamplePosition(Vector3 position, float maxDistance, Vector3& result) const;

    // Whether the mesh joins `from` and `to` (each snapped to the mesh within
    // `snap`): a whole path, not the partial one a crowd agent would settle for.
    // Fills `length` with the path's length along the polygon corridor.
    bool Reachable(Vector3 from, Vector3 to, float snap, float* length = nullptr) const;
    // The corners of the straight path from `from` to `to` (each snapped to the mesh
    // within `snap`), the last one at the end; empty and false when no whole path
    // joins them. `corners` keeps its storage between calls.
    bool FindPath(Vector3 from, Vector3 to, float snap, std::vector<Vector3>& corners) const;

    // Steps the crowd and moves the agents' nodes (position, and facing their
    // motion); arrivals within stopping distance are stopped here.
    void Update(float dt);

    void Register(NavAgent* agent);
    void Unregister(NavAgent* agent);
    int AgentCount() const;

    // The Detour objects underneath, for benchmarks that compare against a bare
    // crowd on the same mesh; null without a mesh.
    const dtNavMesh* DetourMesh() const;
    dtCrowd* DetourCrowd() const;
    // While on, the time the crowd's own step takes is summed, so a benchmark can
    // tell a frame's cost beside the path-following it needs on the same agents.
    // One step in TimedStepEvery is timed and counted for all of them: reading the
    // clock twice a frame would be a visible part of the frame it measures. The
    // number is prime, so that no work the crowd does every so many steps lines up
    // with it.
    static constexpr int TimedStepEvery = 7;
    void TimeCrowdSteps(bool on);
    double CrowdStepSeconds() const;

    struct Impl;
    Impl& Internals() { return *impl; }

private:
    friend class NavAgent;
    // Recast's part: the Detour data of one tile over the geometry.
    bool MakeMeshData(const NavGeometry& geometry, const NavBuildSettings& settings, std::string& data);
    // Detour's part: the mesh, its queries and the crowd over that data, and the
    // registered agents joined on it.
    bool StartMesh(const std::string& data);
    bool RequestDestination(NavAgent& agent, Vector3 target);
    void ResetPath(NavAgent& agent);
    bool Warp(NavAgent& agent, Vector3 position);
    void SetStopped(NavAgent& agent, bool value);

    std::unique_ptr<Impl> impl;
};

}  // namespace platform
