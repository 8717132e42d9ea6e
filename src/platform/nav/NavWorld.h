#pragma once

#include "platform/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class NavAgent;

// Recast build parameters, world units.
struct NavBuildSettings {
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    float agentRadius = 0.3f;
    float agentHeight = 1.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
    float regionMinSize = 4.0f;
    int maxAgents = 128;
};

// Walkable geometry as triangles (counter-clockwise seen from above).
struct NavGeometry {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indexes per triangle

    // Adds the top face of a box as walkable ground.
    void AddBoxTop(Vector3 center, Vector3 size);
};

// The navigation mesh of the loaded map (Recast) and its agents (DetourCrowd).
class NavWorld {
public:
    NavWorld();
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // Builds the mesh from the map's geometry; false (and logged) on failure.
    // Agents already registered are re-added on the new mesh.
    bool Build(const NavGeometry& geometry, const NavBuildSettings& settings = {});
    void Clear();
    bool HasMesh() const;

    // The nearest point on the mesh within maxDistance of `position`.
    bool SamplePosition(Vector3 position, float maxDistance, Vector3& result) const;

    // Steps the crowd and moves the agents' nodes (position, and facing their motion).
    void Update(float dt);

    void Register(NavAgent* agent);
    void Unregister(NavAgent* agent);

    struct Impl;
    Impl& Internals() { return *impl; }

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace platform
