#pragma once

#include "platform/math/Vector3.h"
#include "platform/nav/NavWorld.h"
#include "platform/pool/Template.h"
#include "platform/render/Color.h"
#include "platform/scene/Behaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Which rooms a spawn rule places its objects in.
enum class RoomSelector : int {
    AnyRoom = 0,     // every room, the first included
    FirstRoom = 1,   // only the room the level starts in
    NotFirst = 2,    // every room but the first
};

// How the generator places one kind of object in the rooms.
struct SpawnRule {
    int minCount = 1;   // objects placed, drawn from [minCount, maxCount]
    int maxCount = 1;
    bool byWall = false;  // against a wall rather than anywhere on the floor
    Template prefab;      // what is placed (copied once per object)
    int roomSelector = 0;  // a RoomSelector
};

// One room of a generated level: a rectangle of floor, in world units on the
// generator's node (x across, z deep, the floor's top at y 0).
struct DungeonRoom {
    float x = 0, z = 0;          // centre
    float width = 0, depth = 0;  // extents along x and z
    int parent = -1;             // the room it was reached from (-1 for the first)

    Vector3 Centre() const { return {x, 0, z}; }
    bool Contains(Vector3 p, float margin = 0) const {
        return p.x >= x - width * 0.5f + margin && p.x <= x + width * 0.5f - margin && p.z >= z - depth * 0.5f + margin &&
               p.z <= z + depth * 0.5f - margin;
    }
};

// A straight corridor of floor between two rooms' facing walls.
struct DungeonCorridor {
    int from = 0, to = 0;        // room indexes
    float x = 0, z = 0;          // centre
    float width = 0, depth = 0;  // extents along x and z
};

// Builds a level of rectangular rooms joined by straight corridors, all at once,
// under its own node: floors (with colliders on `floorLayer`), low walls with a
// gap where a corridor leaves, the objects of the spawn rules, and a navigation
// mesh over every floor. Every room is reached from the first through the tree of
// corridors it grows along. The same seed and settings build the same level.
class DungeonGenerator : public Behaviour {
public:
    uint64_t seed = 1;
    float minRoomSize = 6.0f;      // world units, each side
    float maxRoomSize = 12.0f;
    float minCorridor = 3.0f;      // corridor lengths between two rooms' walls
    float maxCorridor = 6.0f;
    float corridorWidth = 2.4f;
    float wallHeight = 0.8f;
    float wallThickness = 0.4f;
    std::string floorLayer = "Default";  // the layer the floors' colliders are on
    Color floorColor = Color::Rgb(0x6d6875);
    Color corridorColor = Color::Rgb(0x5a5563);
    Color wallColor = Color::Rgb(0x3d3a45);
    NavBuildSettings navSettings;  // the mesh built over the floors
    // Where the mesh is kept between runs (NavWorld::BuildCached: checked against
    // the floors and settings, built again when they differ); empty: built each time.
    std::string navCacheFile;

    DungeonGenerator();

    void SetMaxRooms(int count);  // at least 1
    int MaxRooms() const { return maxRooms; }
    std::vector<SpawnRule>& SpawnRules() { return spawnRules; }
    // Replaces rule `index`; an index one past the end adds a rule.
    void SetSpawnRule(size_t index, SpawnRule rule);

    // Builds the whole level now, replacing the one built before.
    void Generate();

    const std::vector<DungeonRoom>& Rooms() const { return rooms; }
    const std::vector<DungeonCorridor>& Corridors() const { return corridors; }
    // The objects the spawn rules placed, in rule order.
    const std::vector<Node*>& Spawned() const { return spawned; }
    // The walkable floors as nav geometry, in world space.
    NavGeometry FloorGeometry() const;
    bool NavMeshBuilt() const { return navBuilt; }

private:
    void PlaceRooms(Random& random);
    void BuildFloors();
    void BuildWalls();
    void PlaceObjects(Random& random);
    bool Free(float x, float z, float width, float depth, int ignoreA, int ignoreB) const;

    int maxRooms = 30;
    std::vector<SpawnRule> spawnRules;
    std::vector<DungeonRoom> rooms;
    std::vector<DungeonCorridor> corridors;
    std::vector<Node*> spawned;
    Node* level = nullptr;  // everything built, under this node
    bool navBuilt = false;
};

}  // namespace platform
