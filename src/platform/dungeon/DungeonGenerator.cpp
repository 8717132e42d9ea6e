/*
 * Builds a level of rooms joined by corridors from a seed. PlaceRooms grows a tree of rectangles
 * on the ground plane, BuildFloors and BuildWalls turn them into nodes under one level node,
 * PlaceObjects scatters prefabs over the rooms, and FloorGeometry supplies the surface for the
 * navigation mesh. The steps after PlaceRooms read its room and corridor lists, so it must run
 * first. Both random steps draw from one generator, so changing the order or number of draws
 * changes the level a seed gives.
 */
#include "platform/dungeon/DungeonGenerator.h"

#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

// Floor boxes sit half of this below zero, which puts the walking surface at y = 0.
constexpr float FloorThickness = 0.2f;
constexpr float RoomGap = 1.0f;  // world units kept free between two rooms
// Attempts per room before the generator settles for fewer; growing outward from
// a tree of rooms almost never needs more than a handful.
constexpr int AttemptsPerRoom = 200;

// Sides of a room: +x, -x, +z, -z.
constexpr std::array<Vector3, 4> SideDirection{Vector3{1, 0, 0}, Vector3{-1, 0, 0}, Vector3{0, 0, 1}, Vector3{0, 0, -1}};
// Flipping the lowest bit swaps 0 with 1 and 2 with 3, so it relies on SideDirection listing
// opposite sides in pairs.
int Opposite(int side) { return side ^ 1; }

// Takes centres and full sizes, and doubles the distance instead of halving the sizes. Widths 4
// and 6 with margin 1 need centres 6 apart; exactly 6 counts as free.
bool Overlap(float ax, float az, float aw, float ad, float bx, float bz, float bw, float bd, float margin) {
    return std::abs(ax - bx) * 2 < aw + bw + margin * 2 && std::abs(az - bz) * 2 < ad + bd + margin * 2;
}

ModelPart Box(Vector3 position, Vector3 size, Color color) {
    ModelPart part;
    part.shape = PrimitiveShape::Box;
    part.position = position;
    part.size = size;
    part.color = color;
    return part;
}

// A plain stone column: what a level holds when nobody asked for anything else.
Template Column() {
    return Template("Column", [](Scene& scene, Node* parent) {
        Node* node = scene.CreateNode("Column", parent);
        auto& model = node->AddComponent<Model>();
        // Base from 0 to 0.2, shaft up to 2.0, cap up to 2.2: the heights must be changed together
        // or gaps appear.
        model.parts = {Box({0, 0.1f, 0}, {0.9f, 0.2f, 0.9f}, Color::Rgb(0x8d8a96)),
                       ModelPart{PrimitiveShape::Cylinder, {0, 1.1f, 0}, {}, {0.6f, 1.8f, 0.6f}, Color::Rgb(0xa5a1ad)},
                       Box({0, 2.1f, 0}, {0.9f, 0.2f, 0.9f}, Color::Rgb(0x8d8a96))};
        return node;
    });
}

}  // namespace

DungeonGenerator::DungeonGenerator() {
    // This rule leaves out the first room, so a level of a single room gets no columns.
    spawnRules.push_back(SpawnRule{4, 8, true, Column(), static_cast<int>(RoomSelector::NotFirst)});
}

// At least one, because PlaceRooms puts down the first room without checking the limit.
void DungeonGenerator::SetMaxRooms(int count) { maxRooms = std::max(1, count); }

// With three rules, indices 0 to 2 replace, 3 appends and 4 only logs a warning. A level already
// built keeps its objects until the next Generate.
void DungeonGenerator::SetSpawnRule(size_t index, SpawnRule rule) {
    if (index < spawnRules.size()) spawnRules[index] = std::move(rule);
    else if (index == spawnRules.size()) spawnRules.push_back(std::move(rule));
    else Log::Warning("{}: no spawn rule {} to replace", GetNode().Name(), index);
}

void DungeonGenerator::Generate() {
    if (level != nullptr) GetScene().Destroy(level);
    // These point at objects placed under the old level, so they go together with it.
    spawned.clear();
    // A generator of its own: the level depends on the seed alone, not on what
    // else drew from the game's random source before.
    Random random(seed);
    // The layout is drawn before any object, so editing the spawn rules leaves the rooms of a seed
    // where they were.
    PlaceRooms(random);
    // Must exist before the steps below, which parent their nodes to it.
    level = GetScene().CreateNode("Level", &GetNode());
    BuildFloors();
    BuildWalls();
    PlaceObjects(random);
    // Stays false without an error when the scene has no NavWorld.
    navBuilt = false;
    if (auto* nav = GetScene().GetFacility<NavWorld>()) {
        navBuilt = navCacheFile.empty() ? nav->Build(FloorGeometry(), navSettings)
                                        : nav->BuildCached(FloorGeometry(), navSettings, navCacheFile);
        if (!navBuilt) Log::Error("{}: the navigation mesh could not be built", GetNode().Name());
    }
}

// The ignored indices let a rectangle touch a room it belongs to; -1 matches no room.
bool DungeonGenerator::Free(float x, float z, float width, float depth, int ignoreA, int ignoreB) const {
    for (size_t i = 0; i < rooms.size(); ++i) {
        if (static_cast<int>(i) == ignoreA || static_cast<int>(i) == ignoreB) continue;
        const DungeonRoom& r = rooms[i];
        if (Overlap(x, z, width, depth, r.x, r.z, r.width, r.depth, RoomGap)) return false;
    }
    // Corridors need only half the gap that rooms keep.
    for (const DungeonCorridor& c : corridors) {
        if (Overlap(x, z, width, depth, c.x, c.z, c.width, c.depth, RoomGap * 0.5f)) return false;
    }
    return true;
}

void DungeonGenerator::PlaceRooms(Random& random) {
    rooms.clear();
    corridors.clear();
    std::vector<std::array<bool, 4>> used;
    auto size = [&] {
        // The upper end of an integer range is left out, as in the index draws below, so the + 1
        // lets maxRoomSize itself come up.
        return static_cast<float>(random.Range(static_cast<int>(minRoomSize), static_cast<int>(maxRoomSize) + 1));
    };
    // The first room sits at the origin with no parent. Braces evaluate left to right, so width is
    // drawn before depth on every compiler.
    rooms.push_back({0, 0, size(), size(), -1});
    used.push_back({});
    // The attempts are one pool for the whole level: a limit of 10 rooms allows 2000 tries,
    // however they fall.
    for (int attempts = maxRooms * AttemptsPerRoom; static_cast<int>(rooms.size()) < maxRooms && attempts > 0;
         --attempts) {
        const int parent = random.Range(0, static_cast<int>(rooms.size()));
        const int side = random.Range(0, 4);
        // Each side of a room takes one corridor at most, which BuildWalls relies on when it cuts
        // a single opening.
        if (used[static_cast<size_t>(parent)][static_cast<size_t>(side)]) continue;
        const DungeonRoom& p = rooms[static_cast<size_t>(parent)];
        const float width = size(), depth = size();
        const float length = std::round(random.Range(minCorridor, maxCorridor));
        const Vector3 dir = SideDirection[static_cast<size_t>(side)];
        const bool alongX = dir.x != 0;
        const float parentHalf = alongX ? p.width * 0.5f : p.depth * 0.5f;
        const float childHalf = alongX ? width * 0.5f : depth * 0.5f;
        // With a parent 8 wide, a corridor of 4 and a child 6 wide, the centres are 4 + 4 + 3 = 11
        // apart and the corridor's centre is 6 from the parent's.
        DungeonRoom child{p.x + dir.x * (parentHalf + length + childHalf), p.z + dir.z * (parentHalf + length + childHalf),
                          width, depth, parent};
        DungeonCorridor corridor{parent, static_cast<int>(rooms.size()), p.x + dir.x * (parentHalf + length * 0.5f),
                                 p.z + dir.z * (parentHalf + length * 0.5f), alongX ? length : corridorWidth,
                                 alongX ? corridorWidth : length};
        // The parent is not ignored here, so a corridor shorter than RoomGap is turned down.
        if (!Free(child.x, child.z, child.width, child.depth, -1, -1)) continue;
        // The corridor touches its parent and must ignore it; the child is not in the list yet.
        if (!Free(corridor.x, corridor.z, corridor.width, corridor.depth, parent, -1)) continue;
        used[static_cast<size_t>(parent)][static_cast<size_t>(side)] = true;
        // May move the list in memory, so `p` must not be used from here on.
        rooms.push_back(child);
        used.push_back({});
        // The side facing the parent is taken by the corridor just made.
        used.back()[static_cast<size_t>(Opposite(side))] = true;
        corridors.push_back(corridor);
    }
    if (static_cast<int>(rooms.size()) < maxRooms) {
        Log::Warning("{}: room for only {} of {} rooms", GetNode().Name(), rooms.size(), maxRooms);
    }
}

void DungeonGenerator::BuildFloors() {
    // Makes one slab with its collider and its drawn box at the same size and offset, so what is
    // seen and what is stood on agree.
    auto floor = [this](const std::string& name, float x, float z, float width, float depth, Color color) {
        Node* node = GetScene().CreateNode(name, level);
        node->SetLocalPosition({x, 0, z});
        node->SetLayer(floorLayer);
        const Vector3 size{width, FloorThickness, depth};
        Collider::AddBox(*node, size, false, {0, -FloorThickness * 0.5f, 0});
        auto& model = node->AddComponent<Model>();
        model.castShadow = false;
        model.parts = {Box({0, -FloorThickness * 0.5f, 0}, size, color)};
        return node;
    };
    for (size_t i = 0; i < rooms.size(); ++i) {
        const DungeonRoom& r = rooms[i];
        floor("Room " + std::to_string(i), r.x, r.z, r.width, r.depth, floorColor);
    }
    for (size_t i = 0; i < corridors.size(); ++i) {
        const DungeonCorridor& c = corridors[i];
        floor("Corridor " + std::to_string(i), c.x, c.z, c.width, c.depth, corridorColor);
    }
}

void DungeonGenerator::BuildWalls() {
    const float t = wallThickness, h = wallHeight;
    // Which sides of each room a corridor leaves from.
    std::vector<std::array<bool, 4>> open(rooms.size());
    for (const DungeonCorridor& c : corridors) {
        for (int end : {c.from, c.to}) {
            const DungeonRoom& r = rooms[static_cast<size_t>(end)];
            const Vector3 towards{c.x - r.x, 0, c.z - r.z};
            // A corridor lies straight out from the rooms at both its ends, so one of the two
            // offsets is zero and the larger one names the side.
            int side = std::abs(towards.x) > std::abs(towards.z) ? (towards.x > 0 ? 0 : 1) : (towards.z > 0 ? 2 : 3);
            open[static_cast<size_t>(end)][static_cast<size_t>(side)] = true;
        }
    }
    Node* walls = GetScene().CreateNode("Walls", level);
    auto& model = walls->AddComponent<Model>();
    ModelParts& parts = model.parts;
    for (size_t i = 0; i < rooms.size(); ++i) {
        const DungeonRoom& r = rooms[i];
        for (int side = 0; side < 4; ++side) {
            const bool alongZ = side < 2;  // a wall on a ±x side runs along z
            // The extra thickness at both ends closes the corners, where two walls meet outside
            // the room.
            const float run = (alongZ ? r.depth : r.width) + 2 * t;
            const Vector3 dir = SideDirection[static_cast<size_t>(side)];
            // Puts the inner face on the room's edge: a width of 6 and a thickness of 0.4 give
            // 3.2, so the wall spans 3.0 to 3.4.
            const float out = (alongZ ? r.width : r.depth) * 0.5f + t * 0.5f;
            const Vector3 centre{r.x + dir.x * out, h * 0.5f, r.z + dir.z * out};
            auto segment = [&](float from, float to) {
                const float length = to - from;
                // Drops pieces with no real length, as when the opening takes up the whole wall.
                if (length <= 0.01f) return;
                const float mid = (from + to) * 0.5f;
                Vector3 at = centre;
                (alongZ ? at.z : at.x) += mid;
                parts.push_back(Box(at, alongZ ? Vector3{t, h, length} : Vector3{length, h, t}, wallColor));
            };
            if (open[i][static_cast<size_t>(side)]) {
                // Leaves a gap of corridorWidth in the middle. A run of 7 with a corridor of 2
                // gives pieces from -3.5 to -1 and from 1 to 3.5.
                segment(-run * 0.5f, -corridorWidth * 0.5f);
                segment(corridorWidth * 0.5f, run * 0.5f);
            } else {
                segment(-run * 0.5f, run * 0.5f);
            }
        }
    }
    for (const DungeonCorridor& c : corridors) {
        const bool alongX = c.width > c.depth;
        for (float sign : {-1.0f, 1.0f}) {
            if (alongX) {
                parts.push_back(Box({c.x, h * 0.5f, c.z + sign * (c.depth + t) * 0.5f}, {c.width, h, t}, wallColor));
            } else {
                parts.push_back(Box({c.x + sign * (c.width + t) * 0.5f, h * 0.5f, c.z}, {t, h, c.depth}, wallColor));
            }
        }
    }
}

void DungeonGenerator::PlaceObjects(Random& random) {
    for (const SpawnRule& rule : spawnRules) {
        // Rules skipped here or for want of rooms draw nothing, so they do not shift the objects
        // of later rules.
        if (!rule.prefab.Valid()) continue;
        std::vector<size_t> candidates;
        for (size_t i = 0; i < rooms.size(); ++i) {
            switch (static_cast<RoomSelector>(rule.roomSelector)) {
                case RoomSelector::FirstRoom:
                    if (i == 0) candidates.push_back(i);
                    break;
                case RoomSelector::NotFirst:
                    if (i != 0) candidates.push_back(i);
                    break;
                case RoomSelector::AnyRoom:
                // The selector is stored as a number, so an unknown value falls back to any room.
                default:
                    candidates.push_back(i);
                    break;
            }
        }
        if (candidates.empty()) continue;
        // Keeps the range valid: 4 and 8 give 4 to 8 objects, and a negative maximum gives none.
        const int low = std::max(0, std::min(rule.minCount, rule.maxCount));
        const int count = random.Range(low, std::max(low, rule.maxCount) + 1);
        for (int n = 0; n < count; ++n) {
            // Drawn anew for each object, so one room may get several and another none.
            const DungeonRoom& r = rooms[candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))]];
            const float inset = rule.byWall ? 0.7f : 1.2f;
            // A room narrower than twice the inset gets zero here, which puts the object on its
            // centre line.
            const float halfW = std::max(0.0f, r.width * 0.5f - inset), halfD = std::max(0.0f, r.depth * 0.5f - inset);
            Vector3 at{r.x + random.Range(-halfW, halfW), 0, r.z + random.Range(-halfD, halfD)};
            if (rule.byWall) {
                // Moves one coordinate to a wall and keeps the other random, which spreads objects
                // along the walls.
                switch (random.Range(0, 4)) {
                    case 0: at.x = r.x + halfW; break;
                    case 1: at.x = r.x - halfW; break;
                    case 2: at.z = r.z + halfD; break;
                    default: at.z = r.z - halfD; break;
                }
            }
            Node* object = rule.prefab.Instantiate(GetScene(), level);
            if (object == nullptr) continue;
            object->SetLocalPosition(at);
            spawned.push_back(object);
        }
    }
}

// Repeats the boxes of BuildFloors in world space, so the two must change together. Rooms and
// corridors are stored relative to this node, hence the added origin.
NavGeometry DungeonGenerator::FloorGeometry() const {
    NavGeometry geometry;
    const Vector3 origin = GetNode().Position();
    for (const DungeonRoom& r : rooms) {
        geometry.AddBoxTop(origin + Vector3{r.x, -FloorThickness * 0.5f, r.z}, {r.width, FloorThickness, r.depth});
    }
    for (const DungeonCorridor& c : corridors) {
        geometry.AddBoxTop(origin + Vector3{c.x, -FloorThickness * 0.5f, c.z}, {c.width, FloorThickness, c.depth});
    }
    return geometry;
}

}  // namespace platform
