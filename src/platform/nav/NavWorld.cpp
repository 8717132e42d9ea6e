#include "platform/nav/NavWorld.h"

#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/SameBits.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/Node.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace platform {

namespace {

constexpr unsigned short WalkableFlag = 1;
// Positions handed in by game code (a node's feet, a target at height 0) may be a
// little off the mesh; this is how far around them a walkable point is looked for.
constexpr float PlacementHalfExtents[3] = {2.0f, 4.0f, 2.0f};
// With no stopping distance Detour only creeps up on the end (its speed falls with
// the distance left), so an agent this close counts as there.
constexpr float ArriveEpsilon = 0.05f;
// The node was moved by code when it is this far from where the crowd put it.
constexpr float MovedByCodeDistance = 1e-3f;
constexpr int MaxQueryNodes = 4096;

// Recast reports through its context; its errors and warnings go to our log.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        std::string line(msg, static_cast<size_t>(std::max(0, len)));
        if (category == RC_LOG_ERROR) {
            Log::Error("Navmesh build: {}", line);
        } else if (category == RC_LOG_WARNING) {
            Log::Warning("Navmesh build: {}", line);
        }
    }
};

struct HeightfieldDeleter { void operator()(rcHeightfield* p) const { rcFreeHeightField(p); } };
struct CompactDeleter { void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); } };
struct ContourDeleter { void operator()(rcContourSet* p) const { rcFreeContourSet(p); } };
struct PolyMeshDeleter { void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); } };
struct DetailDeleter { void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); } };

Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

float Distance(const float* a, const float* b) { return Vector3::Distance(ToVector(a), ToVector(b)); }

const char* StatusText(dtStatus status) {
    if (dtStatusDetail(status, DT_OUT_OF_MEMORY)) return "out of memory";
    if (dtStatusDetail(status, DT_INVALID_PARAM)) return "invalid parameter";
    if (dtStatusDetail(status, DT_WRONG_MAGIC)) return "wrong data magic";
    if (dtStatusDetail(status, DT_WRONG_VERSION)) return "wrong data version";
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) return "buffer too small";
    if (dtStatusDetail(status, DT_OUT_OF_NODES)) return "out of search nodes";
    return "failed";
}

// Along the agent's straight path (its next corners) to the end of its corridor.
// Past the corners the straight line to the end is used, which is never more than
// the real path, so an agent is not stopped early.
float RemainingOnPath(const dtCrowdAgent& ag) {
    const float* end = ag.corridor.getTarget();
    if (ag.ncorners == 0) return Distance(ag.npos, end);
    float d = Distance(ag.npos, &ag.cornerVerts[0]);
    for (int i = 1; i < ag.ncorners; ++i) d += Distance(&ag.cornerVerts[(i - 1) * 3], &ag.cornerVerts[i * 3]);
    if ((ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) == 0) {
        d += Distance(&ag.cornerVerts[(ag.ncorners - 1) * 3], end);
    }
    return d;
}

}  // namespace

struct NavWorld::Impl {
    BuildContext context;
    NavBuildSettings settings;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter;
    std::vector<NavAgent*> agents;
    std::vector<NavAgent*> stepAgents;  // Update's copy of `agents`
    bool timeCrowd = false;
    int stepsUntilTimed = 0;
    double crowdSeconds = 0.0;

    Impl() {
        filter.setIncludeFlags(WalkableFlag);
        filter.setExcludeFlags(0);
    }

    ~Impl() { Free(); }

    // Unique across worlds, so an agent moved to another world finds nothing kept.
    static uint64_t NextMeshVersion() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }
    uint64_t meshVersion = NextMeshVersion();

    void Free() {
        meshVersion = NextMeshVersion();  // nearest points found on the old mesh are void
        if (crowd) dtFreeCrowd(crowd);
        if (query) dtFreeNavMeshQuery(query);
        if (mesh) dtFreeNavMesh(mesh);
        crowd = nullptr;
        query = nullptr;
        mesh = nullptr;
    }

    // The walkable point nearest `position` within the given half extents.
    bool Nearest(Vector3 position, const float* halfExtents, dtPolyRef& ref, Vector3& point) const {
        ref = 0;
        if (query == nullptr) return false;
        float center[3] = {position.x, position.y, position.z};
        float nearest[3];
        dtStatus status = query->findNearestPoly(center, halfExtents, &filter, &ref, nearest);
        if (dtStatusFailed(status)) {
            Log::Error("Navmesh: nearest point query failed ({})", StatusText(status));
            ref = 0;
            return false;
        }
        if (ref == 0) return false;
        point = ToVector(nearest);
        return true;
    }

    // A straight walk over the mesh from `from` (on poly `fromRef`) to `to` meets no edge.
    bool StraightWalkable(dtPolyRef fromRef, Vector3 from, Vector3 to) const {
        if (fromRef == 0) return false;
        float start[3] = {from.x, from.y, from.z};
        float end[3] = {to.x, to.y, to.z};
        float t = 0.0f;
        float normal[3];
        dtPolyRef path[32];
        int count = 0;
        dtStatus status = query->raycast(fromRef, start, end, &filter, &t, normal, path, &count, 32);
        if (dtStatusFailed(status)) {
            Log::Error("Navmesh: ray query failed ({})", StatusText(status));
            return false;
        }
        return t == std::numeric_limits<float>::max();
    }

    dtCrowdAgentParams ParamsOf(const NavAgent& agent) const {
        dtCrowdAgentParams p;
        std::memset(&p, 0, sizeof(p));
        p.radius = std::max(0.0f, agent.radius);
        p.height = std::max(0.01f, agent.height);
        p.maxAcceleration = std::max(0.0f, agent.acceleration);
        p.maxSpeed = std::max(0.0f, agent.speed);
        p.collisionQueryRange = std::max(p.radius * 12.0f, 0.1f);
        p.pathOptimizationRange = std::max(p.radius * 30.0f, 0.1f);
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        int quality = std::clamp(agent.avoidanceQuality, NavAgent::NoAvoidance, NavAgent::HighQuality);
        if (quality > NavAgent::NoAvoidance) {
            p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
            p.obstacleAvoidanceType = static_cast<unsigned char>(quality - 1);
            p.separationWeight = 2.0f;
        }
        p.queryFilterType = 0;
        p.userData = const_cast<NavAgent*>(&agent);
        return p;
    }

    // The crowd's agent, kept from when it joined: the crowd's agents stay where
    // they are for as long as the crowd does, and the frame asks for it twice an agent.
    const dtCrowdAgent* CrowdAgent(const NavAgent& agent) const {
        if (crowd == nullptr || agent.crowdIndex < 0) return nullptr;
        const dtCrowdAgent* ag = agent.crowdAgent;
        return ag != nullptr && ag->active ? ag : nullptr;
    }

    // A standing agent's settings are the same frame after frame: what the crowd
    // already holds, to the bit, is not copied over again.
    void SendParams(const NavAgent& agent, const dtCrowdAgent& ag, const dtCrowdAgentParams& params) {
        if (std::memcmp(&ag.params, &params, sizeof(params)) == 0) return;
        crowd->updateAgentParameters(agent.crowdIndex, &params);
    }

    void Warn(NavAgent& agent, const std::string& what) {
        if (agent.warned) return;
        agent.warned = true;
        Log::Warning("NavAgent {}: {}", agent.GetNode().Name(), what);
    }

    void Leave(NavAgent& agent) {
        if (crowd != nullptr && agent.crowdIndex >= 0) crowd->removeAgent(agent.crowdIndex);
        agent.crowdIndex = -1;
        agent.crowdAgent = nullptr;
        agent.velocity = {};
    }

    // Adds the agent at the walkable point nearest `position`, at rest and with no
    // move request: the state addAgent gives every new agent.
    bool Join(NavAgent& agent, Vector3 position) {
        Leave(agent);
        if (crowd == nullptr) return false;
        dtPolyRef ref = 0;
        Vector3 placed;
        if (!Nearest(position, PlacementHalfExtents, ref, placed)) {
            agent.failedAt = position;
            Warn(agent, fmt::format("no walkable point near ({:.2f}, {:.2f}, {:.2f})", position.x, position.y,
                                    position.z));
            return false;
        }
        float pos[3] = {placed.x, placed.y, placed.z};
        dtCrowdAgentParams params = ParamsOf(agent);
        int index = crowd->addAgent(pos, &params);
        if (index < 0) {
            agent.failedAt = position;
            Warn(agent, fmt::format("the crowd is full ({} agents)", settings.maxAgents));
            return false;
        }
        agent.crowdIndex = index;
        agent.crowdAgent = crowd->getAgent(index);
        agent.failedAt = {1e30f, 1e30f, 1e30f};
        agent.warned = false;
        agent.GetNode().SetPosition(placed);
        agent.placedAt = agent.GetNode().Position();
        agent.crowdAt = {1e30f, 1e30f, 1e30f};
        return true;
    }

    // Within stopping distance of `point` in a straight walkable line from where the
    // crowd has the agent; `direct` is the straight distance either way.
    bool WithinReach(NavAgent& agent, const dtCrowdAgent& ag, Vector3 point, float& direct) const {
        const Vector3 at = ToVector(ag.npos);
        direct = Vector3::Distance(at, point);
        if (direct > std::max(agent.stoppingDistance, ArriveEpsilon)) return false;
        // A fighter standing by its opponent asks this every frame from the same
        // place to the same place: the ray over an unchanged mesh gives what it gave.
        NavAgent::StraightWalk& kept = agent.straight;
        const dtPolyRef fromRef = ag.corridor.getFirstPoly();
        if (kept.version != meshVersion || kept.fromRef != fromRef || !SameBits(kept.from, at) ||
            !SameBits(kept.to, point)) {
            kept = {meshVersion, fromRef, at, point, StraightWalkable(fromRef, at, point)};
        }
        return kept.walkable;
    }

    // The node no longer stands where the crowd last put it: code moved it (a pool
    // handing it out, a respawn, a map change), or the crowd lost its polygon.
    bool Displaced(const NavAgent& agent, const dtCrowdAgent& ag) const {
        return Vector3::Distance(agent.GetNode().Position(), agent.placedAt) > MovedByCodeDistance ||
               ag.state == DT_CROWDAGENT_STATE_INVALID;
    }

    // Places a displaced agent where its node stands, as a warp does, but keeping
    // where it was going: from the new place it walks on to its destination, unless
    // it is still within reach of it there.
    bool Replace(NavAgent& agent) {
        if (!Join(agent, agent.GetNode().Position())) return false;
        const dtCrowdAgent* ag = CrowdAgent(agent);
        if (!agent.hasPath) return true;
        float direct = 0.0f;
        agent.arrived = WithinReach(agent, *ag, agent.destination, direct);
        agent.remaining = direct;
        if (!agent.arrived && !agent.stopped && !Request(agent)) agent.hasPath = false;
        return true;
    }

    // Brings a registered agent onto the mesh where its node stands: joining if it is
    // not in the crowd yet, placed again if code moved its node since the last step.
    // Whatever reads the crowd's position for a request does so after this, so an
    // agent is never judged, or stopped, where its node no longer is.
    bool EnsureJoined(NavAgent& agent) {
        if (const dtCrowdAgent* ag = CrowdAgent(agent)) return !Displaced(agent, *ag) || Replace(agent);
        if (crowd == nullptr) {
            Warn(agent, "there is no navigation mesh");
            return false;
        }
        return Join(agent, agent.GetNode().Position());
    }

    bool Request(NavAgent& agent) {
        dtPolyRef ref = 0;
        Vector3 point;
        if (!Nearest(agent.destination, PlacementHalfExtents, ref, point)) return false;
        float pos[3] = {point.x, point.y, point.z};
        if (!crowd->requestMoveTarget(agent.crowdIndex, ref, pos)) {
            Log::Error("NavAgent {}: move request refused", agent.GetNode().Name());
            return false;
        }
        return true;
    }

    // Stops dead where it stands: Detour would only let it slow down.
    void Halt(NavAgent& agent) {
        Vector3 at = agent.GetNode().Position();
        if (const dtCrowdAgent* ag = CrowdAgent(agent)) at = ToVector(ag->npos);
        Join(agent, at);
    }

    void Turn(NavAgent& agent, float dt) {
        Vector3 v = agent.velocity;
        if (!agent.updateRotation || v.x * v.x + v.z * v.z < 1e-4f) return;
        Node& node = agent.GetNode();
        Vector3 forward = node.Forward();
        float current = std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
        float wanted = std::atan2(v.x, v.z) * Mathf::Rad2Deg;
        float yaw = Mathf::MoveTowardsAngle(current, wanted, std::max(0.0f, agent.angularSpeed) * dt);
        node.SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    }
};

void NavGeometry::AddBoxTop(Vector3 center, Vector3 size) {
    const int base = static_cast<int>(vertices.size() / 3);
    const float top = center.y + std::abs(size.y) * 0.5f;
    const float hx = std::abs(size.x) * 0.5f;
    const float hz = std::abs(size.z) * 0.5f;
    const float corners[4][2] = {{-hx, -hz}, {-hx, hz}, {hx, hz}, {hx, -hz}};
    for (const auto& c : corners) {
        vertices.push_back(center.x + c[0]);
        vertices.push_back(top);
        vertices.push_back(center.z + c[1]);
    }
    // Wound so that Recast sees the face pointing up.
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void NavGeometry::AddSolidBox(Vector3 center, Vector3 size, Quaternion rotation) {
    const int base = static_cast<int>(vertices.size() / 3);
    const Vector3 h{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, std::abs(size.z) * 0.5f};
    // Corner i has x from bit 0, y from bit 1, z from bit 2 (0: minus, 1: plus).
    for (int i = 0; i < 8; ++i) {
        Vector3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        Vector3 p = center + rotation * local;
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
    }
    // The top wound to face up, like a ground top; the sides only have to be there
    // for Recast to raise the column, whichever way they face.
    const int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        triangles.insert(triangles.end(),
                         {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
    }
}

NavWorld::NavWorld() : impl(std::make_unique<Impl>()) {}

NavWorld::~NavWorld() {
    for (NavAgent* agent : impl->agents) {
        agent->world = nullptr;
        agent->crowdIndex = -1;
        agent->crowdAgent = nullptr;
    }
}

bool NavWorld::HasMesh() const { return impl->mesh != nullptr; }

int NavWorld::PolygonCount() const {
    if (impl->mesh == nullptr) return 0;
    int count = 0;
    const dtNavMesh* mesh = impl->mesh;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (tile != nullptr && tile->header != nullptr) count += tile->header->polyCount;
    }
    return count;
}

int NavWorld::AgentCount() const { return static_cast<int>(impl->agents.size()); }

void NavWorld::Clear() {
    for (NavAgent* agent : impl->agents) {
        impl->Leave(*agent);
        agent->hasPath = false;
        agent->arrived = false;
    }
    impl->Free();
}

bool NavWorld::Build(const NavGeometry& geometry, const NavBuildSettings& settings) {
    Clear();
    impl->settings = settings;
    std::string data;
    return MakeMeshData(geometry, settings, data) && StartMesh(data);
}

namespace {

// A cache file: this header, then the Detour data as the build made it.
constexpr char CacheMagic[8] = {'N', 'A', 'V', 'C', 'A', 'C', 'H', 'E'};
constexpr uint32_t CacheFormat = 1;  // raise with any change to the build or the layout
struct CacheHeader {
    char magic[8];
    uint32_t format;
    uint32_t reserved;
    uint64_t key;
    uint64_t checksum;  // of the data
    uint64_t size;      // of the data
};

struct Fnv1a {
    uint64_t value = 14695981039346656037ull;
    void Add(const void* bytes, size_t count) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (size_t i = 0; i < count; ++i) {
            value ^= p[i];
            value *= 1099511628211ull;
        }
    }
    template <typename T>
    void AddValue(const T& v) {
        Add(&v, sizeof(v));
    }
};

uint64_t Checksum(std::string_view bytes) {
    Fnv1a h;
    h.Add(bytes.data(), bytes.size());
    return h.value;
}

// The mesh data in a cache file's bytes, or why there is none.
std::optional<std::string_view> CachedData(std::string_view file, uint64_t key, std::string& why) {
    CacheHeader header;
    if (file.size() < sizeof(header)) {
        why = "it is cut short";
        return std::nullopt;
    }
    std::memcpy(&header, file.data(), sizeof(header));
    if (std::memcmp(header.magic, CacheMagic, sizeof(CacheMagic)) != 0) {
        why = "it is not a navigation mesh cache";
        return std::nullopt;
    }
    if (header.format != CacheFormat) {
        why = fmt::format("it is of format {}, not {}", header.format, CacheFormat);
        return std::nullopt;
    }
    if (header.key != key) {
        why = "it was built from other ground or settings";
        return std::nullopt;
    }
    std::string_view data = file.substr(sizeof(header));
    if (header.size != data.size() || header.checksum != Checksum(data)) {
        why = "it is damaged";
        return std::nullopt;
    }
    return data;
}

}  // namespace

uint64_t NavWorld::CacheKey(const NavGeometry& geometry, const NavBuildSettings& settings) {
    Fnv1a h;
    h.AddValue(CacheFormat);
    h.AddValue(static_cast<uint64_t>(geometry.vertices.size()));
    h.Add(geometry.vertices.data(), geometry.vertices.size() * sizeof(float));
    h.AddValue(static_cast<uint64_t>(geometry.triangles.size()));
    h.Add(geometry.triangles.data(), geometry.triangles.size() * sizeof(int));
    h.AddValue(static_cast<int>(settings.partition));
    for (float v : {settings.cellSize, settings.cellHeight, settings.agentRadius, settings.agentHeight,
                    settings.agentMaxClimb, settings.agentMaxSlope, settings.regionMinSize}) {
        h.AddValue(v);
    }
    h.AddValue(settings.maxAgents);
    return h.value;
}

bool NavWorld::BuildCached(const NavGeometry& geometry, const NavBuildSettings& settings,
                           const std::string& cacheFile) {
    Clear();
    impl->settings = settings;
    const uint64_t key = CacheKey(geometry, settings);
    if (Files::Exists(cacheFile)) {
        std::string why;
        std::optional<std::string> file = Files::ReadAll(cacheFile, Files::DefaultMaxBytes, &why);
        std::optional<std::string_view> data;
        if (file) data = CachedData(*file, key, why);
        if (data) {
            if (StartMesh(std::string(*data))) return true;
            why = "Detour refused its data";
        }
        Log::Warning("Navmesh cache {}: {}; building the mesh again", cacheFile, why);
    }
    std::string data;
    if (!MakeMeshData(geometry, settings, data) || !StartMesh(data)) return false;
    CacheHeader header{};
    std::memcpy(header.magic, CacheMagic, sizeof(CacheMagic));
    header.format = CacheFormat;
    header.key = key;
    header.checksum = Checksum(data);
    header.size = data.size();
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof(header));
    bytes += data;
    // A cache that cannot be written costs the next load a build, nothing more.
    FileWriter::Shared().Write(cacheFile, std::move(bytes));
    return true;
}

bool NavWorld::MakeMeshData(const NavGeometry& geometry, const NavBuildSettings& settings, std::string& meshData) {
    const NavBuildSettings& s = settings;

    // --- check the input: bad map data is reported, never crashes the build ---
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
    if (geometry.vertices.size() % 3 != 0 || geometry.triangles.size() % 3 != 0) {
        Log::Error("Navmesh: geometry arrays are not whole triangles ({} floats, {} indexes)",
                   geometry.vertices.size(), geometry.triangles.size());
        return false;
    }
    if (triangleCount == 0) {
        Log::Error("Navmesh: no walkable geometry");
        return false;
    }
    for (int index : geometry.triangles) {
        if (index < 0 || index >= vertexCount) {
            Log::Error("Navmesh: triangle index {} outside the {} vertices", index, vertexCount);
            return false;
        }
    }
    for (float v : geometry.vertices) {
        if (!std::isfinite(v)) {
            Log::Error("Navmesh: a vertex is not a finite number");
            return false;
        }
    }
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || !(s.agentHeight > 0.0f) || s.agentRadius < 0.0f ||
        s.agentMaxClimb < 0.0f || s.maxAgents < 1) {
        Log::Error("Navmesh: build settings out of range");
        return false;
    }

    // Everything given is ground to walk on: turn over any face wound downward.
    std::vector<int> tris = geometry.triangles;
    const float* verts = geometry.vertices.data();
    for (int t = 0; t < triangleCount; ++t) {
        const float* a = &verts[tris[t * 3] * 3];
        const float* b = &verts[tris[t * 3 + 1] * 3];
        const float* c = &verts[tris[t * 3 + 2] * 3];
        Vector3 e0 = ToVector(b) - ToVector(a);
        Vector3 e1 = ToVector(c) - ToVector(a);
        if (Vector3::Cross(e0, e1).y < 0.0f) std::swap(tris[t * 3 + 1], tris[t * 3 + 2]);
    }

    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.0f, 89.0f);
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts, vertexCount, cfg.bmin, cfg.bmax);
    // Room around the tops: flat ground would otherwise give a field of no height.
    const float margin = cfg.cs * 2.0f;
    cfg.bmin[0] -= margin;
    cfg.bmin[1] -= 1.0f;
    cfg.bmin[2] -= margin;
    cfg.bmax[0] += margin;
    cfg.bmax[1] += s.agentHeight + 1.0f;
    cfg.bmax[2] += margin;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // One tile: Detour's vertex and cell limits set the largest map per cell size.
    if (static_cast<long long>(cfg.width) * cfg.height > 4096LL * 4096LL) {
        Log::Error("Navmesh: the map ({:.0f} x {:.0f} units) is too large for cell size {}",
                   cfg.bmax[0] - cfg.bmin[0], cfg.bmax[2] - cfg.bmin[2], cfg.cs);
        return false;
    }

    rcContext* ctx = &impl->context;
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        Log::Error("Navmesh: could not create the height field");
        return false;
    }
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(ctx, cfg.walkableSlopeAngle, verts, vertexCount, tris.data(), triangleCount,
                            areas.data());
    if (!rcRasterizeTriangles(ctx, verts, vertexCount, tris.data(), areas.data(), triangleCount, *solid,
                              cfg.walkableClimb)) {
        Log::Error("Navmesh: could not rasterise the geometry");
        return false;
    }
    rcFilterLowHangingWalkableObstacles(ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        Log::Error("Navmesh: could not build the compact height field");
        return false;
    }
    solid.reset();
    bool regions = rcErodeWalkableArea(ctx, cfg.walkableRadius, *chf);
    switch (s.partition) {
        case NavBuildSettings::Partition::Watershed:
            regions = regions && rcBuildDistanceField(ctx, *chf) &&
                      rcBuildRegions(ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
            break;
        case NavBuildSettings::Partition::Monotone:
            regions = regions && rcBuildRegionsMonotone(ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
            break;
        case NavBuildSettings::Partition::Layers:
            regions = regions && rcBuildLayerRegions(ctx, *chf, 0, cfg.minRegionArea);
            break;
    }
    if (!regions) {
        Log::Error("Navmesh: could not build walkable regions");
        return false;
    }
    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        Log::Error("Navmesh: could not build contours");
        return false;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(ctx, *contours, cfg.maxVertsPerPoly, *poly)) {
        Log::Error("Navmesh: could not build polygons");
        return false;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        Log::Error("Navmesh: could not build the detail mesh");
        return false;
    }
    if (poly->npolys == 0) {
        Log::Error("Navmesh: nothing walkable left (tops narrower than the agent radius?)");
        return false;
    }
    if (poly->nverts >= 0xffff) {
        Log::Error("Navmesh: {} vertices is more than one tile holds; use a larger cell size", poly->nverts);
        return false;
    }
    for (int i = 0; i < poly->npolys; ++i) {
        poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
    }
    // Recast puts the surface one cell above the top it rasterised; bring it back
    // down so agents stand on the ground instead of floating over it.
    poly->bmin[1] -= cfg.ch;
    poly->bmax[1] -= cfg.ch;
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= cfg.ch;

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Error("Navmesh: could not create the Detour mesh data");
        return false;
    }
    meshData.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(dataSize));
    dtFree(data);
    return true;
}

bool NavWorld::StartMesh(const std::string& meshData) {
    const NavBuildSettings& s = impl->settings;
    impl->Free();
    const int dataSize = static_cast<int>(meshData.size());
    auto* data = static_cast<unsigned char*>(dtAlloc(meshData.size(), DT_ALLOC_PERM));
    impl->mesh = dtAllocNavMesh();
    if (impl->mesh == nullptr || data == nullptr) {
        if (data != nullptr) dtFree(data);
        impl->Free();
        Log::Error("Navmesh: out of memory");
        return false;
    }
    std::memcpy(data, meshData.data(), meshData.size());
    dtStatus status = impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA);
    if (dtStatusFailed(status)) {
        dtFree(data);  // not taken over by a mesh that failed to start
        impl->Free();
        Log::Error("Navmesh: could not start the mesh ({})", StatusText(status));
        return false;
    }
    impl->query = dtAllocNavMeshQuery();
    status = impl->query ? impl->query->init(impl->mesh, MaxQueryNodes) : DT_FAILURE | DT_OUT_OF_MEMORY;
    if (dtStatusFailed(status)) {
        impl->Free();
        Log::Error("Navmesh: could not start queries ({})", StatusText(status));
        return false;
    }
    impl->crowd = dtAllocCrowd();
    const float maxAgentRadius = std::max(1.0f, s.agentRadius);
    if (impl->crowd == nullptr || !impl->crowd->init(s.maxAgents, maxAgentRadius, impl->mesh)) {
        impl->Free();
        Log::Error("Navmesh: could not start the crowd for {} agents", s.maxAgents);
        return false;
    }
    *impl->crowd->getEditableFilter(0) = impl->filter;

    // Avoidance presets by quality (low, medium, high), as the crowd's samplers go.
    dtObstacleAvoidanceParams avoid;
    std::memcpy(&avoid, impl->crowd->getObstacleAvoidanceParams(0), sizeof(avoid));
    const unsigned char presets[3][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}};
    for (int i = 0; i < 3; ++i) {
        avoid.velBias = 0.5f;
        avoid.adaptiveDivs = presets[i][0];
        avoid.adaptiveRings = presets[i][1];
        avoid.adaptiveDepth = presets[i][2];
        impl->crowd->setObstacleAvoidanceParams(i, &avoid);
    }

    // The agents of the last map join the new one where their nodes stand (a map
    // change puts them on the arrival point afterwards, which places them again).
    for (NavAgent* agent : impl->agents) impl->Join(*agent, agent->GetNode().Position());
    return true;
}

bool NavWorld::SamplePosition(Vector3 position, float maxDistance, Vector3& result) const {
    if (impl->query == nullptr || !(maxDistance >= 0.0f)) return false;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    Vector3 point;
    if (!impl->Nearest(position, extents, ref, point)) return false;
    // The query looks in a box; the answer must lie in the sphere.
    if (Vector3::Distance(point, position) > maxDistance) return false;
    result = point;
    return true;
}

const dtNavMesh* NavWorld::DetourMesh() const { return impl->mesh; }
dtCrowd* NavWorld::DetourCrowd() const { return impl->crowd; }

void NavWorld::TimeCrowdSteps(bool on) {
    impl->timeCrowd = on;
    impl->stepsUntilTimed = 0;
}

double NavWorld::CrowdStepSeconds() const { return impl->crowdSeconds; }

bool NavWorld::Reachable(Vector3 from, Vector3 to, float snap, float* length) const {
    std::vector<Vector3> corners;
    if (!FindPath(from, to, snap, corners)) return false;
    if (length != nullptr) {
        float total = 0.0f;
        for (size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
        *length = total;
    }
    return true;
}

bool NavWorld::FindPath(Vector3 from, Vector3 to, float snap, std::vector<Vector3>& corners) const {
    corners.clear();
    if (impl->query == nullptr || !(snap >= 0.0f)) return false;
    const float extents[3] = {snap, snap, snap};
    dtPolyRef start = 0, end = 0;
    Vector3 a, b;
    if (!impl->Nearest(from, extents, start, a) || !impl->Nearest(to, extents, end, b)) return false;
    constexpr int MaxPolys = 1024;
    std::vector<dtPolyRef> polys(MaxPolys);
    int count = 0;
    const float startPos[3] = {a.x, a.y, a.z}, endPos[3] = {b.x, b.y, b.z};
    dtStatus status =
        impl->query->findPath(start, end, startPos, endPos, &impl->filter, polys.data(), &count, MaxPolys);
    // A partial path ends somewhere short of the goal: not a way there.
    if (dtStatusFailed(status) || count == 0 || polys[static_cast<size_t>(count - 1)] != end ||
        dtStatusDetail(status, DT_PARTIAL_RESULT)) {
        return false;
    }
    std::vector<float> points(static_cast<size_t>(MaxPolys) * 3);
    int pointCount = 0;
    status = impl->query->findStraightPath(startPos, endPos, polys.data(), count, points.data(), nullptr, nullptr,
                                           &pointCount, MaxPolys);
    if (dtStatusFailed(status) || pointCount == 0) return false;
    for (int i = 0; i < pointCount; ++i) {
        const float* p = &points[static_cast<size_t>(i) * 3];
        corners.push_back({p[0], p[1], p[2]});
    }
    return true;
}

void NavWorld::Register(NavAgent* agent) {
    if (agent == nullptr || agent->world == this) return;
    if (agent->world != nullptr) agent->world->Unregister(agent);
    impl->agents.push_back(agent);
    agent->world = this;
    agent->crowdIndex = -1;
    agent->crowdAgent = nullptr;
    agent->hasPath = false;
    agent->arrived = false;
    agent->warned = false;
    agent->failedAt = {1e30f, 1e30f, 1e30f};
}

void NavWorld::Unregister(NavAgent* agent) {
    if (agent == nullptr || agent->world != this) return;
    impl->Leave(*agent);
    std::erase(impl->agents, agent);
    agent->world = nullptr;
    agent->hasPath = false;
    agent->arrived = false;
}

bool NavWorld::RequestDestination(NavAgent& agent, Vector3 target) {
    if (!impl->EnsureJoined(agent)) return false;
    dtPolyRef ref = 0;
    Vector3 point;
    // Chasers ask for the same spot frame after frame while it stands still: the
    // nearest point on an unchanged mesh is the one found last time.
    const bool asked = agent.askedVersion == impl->meshVersion && agent.askedTarget.x == target.x &&
                       agent.askedTarget.y == target.y && agent.askedTarget.z == target.z;
    if (asked) {
        ref = static_cast<dtPolyRef>(agent.askedRef);
        point = agent.askedPoint;
    } else if (impl->Nearest(target, PlacementHalfExtents, ref, point)) {
        agent.askedVersion = impl->meshVersion;
        agent.askedTarget = target;
        agent.askedRef = ref;
        agent.askedPoint = point;
    } else {
        impl->Warn(agent, fmt::format("no walkable point near the destination ({:.2f}, {:.2f}, {:.2f})", target.x,
                                      target.y, target.z));
        return false;
    }
    const dtCrowdAgent* ag = impl->CrowdAgent(agent);
    const bool same = agent.hasPath && Vector3::Distance(point, agent.destination) < MovedByCodeDistance;
    const bool walking = agent.hasPath && !agent.arrived;
    agent.destination = point;
    agent.hasPath = true;
    agent.warned = false;
    if (agent.stopped) return true;  // walks on when resumed

    // Already within reach in a straight line: stay (or stop) instead of setting off.
    float direct = 0.0f;
    if (impl->WithinReach(agent, *ag, point, direct)) {
        if (!agent.arrived) impl->Halt(agent);
        agent.arrived = true;
        agent.remaining = direct;
        return true;
    }
    if (same && walking && ag->targetState != DT_CROWDAGENT_TARGET_FAILED) return true;
    agent.arrived = false;
    agent.remaining = direct;
    float pos[3] = {point.x, point.y, point.z};
    if (!impl->crowd->requestMoveTarget(agent.crowdIndex, ref, pos)) {
        Log::Error("NavAgent {}: move request refused", agent.GetNode().Name());
        agent.hasPath = false;
        return false;
    }
    return true;
}

void NavWorld::ResetPath(NavAgent& agent) {
    agent.hasPath = false;
    agent.arrived = false;
    agent.remaining = 0.0f;
    if (impl->CrowdAgent(agent) != nullptr && !impl->crowd->resetMoveTarget(agent.crowdIndex)) {
        Log::Error("NavAgent {}: could not drop its path", agent.GetNode().Name());
    }
}

bool NavWorld::Warp(NavAgent& agent, Vector3 position) {
    agent.hasPath = false;
    agent.arrived = false;
    agent.remaining = 0.0f;
    if (impl->crowd == nullptr) {
        impl->Warn(agent, "there is no navigation mesh");
        return false;
    }
    return impl->Join(agent, position);
}

void NavWorld::SetStopped(NavAgent& agent, bool value) {
    if (agent.stopped == value) return;
    // It stops, or walks on, from where its node stands, also when code has just moved it.
    if (impl->CrowdAgent(agent) != nullptr) impl->EnsureJoined(agent);
    agent.stopped = value;
    if (impl->CrowdAgent(agent) == nullptr) return;
    if (value) {
        impl->Halt(agent);
    } else if (agent.hasPath && !agent.arrived) {
        if (!impl->Request(agent)) agent.hasPath = false;
    }
}

void NavWorld::Update(float dt) {
    if (impl->crowd == nullptr) return;

    // Before the step: agents waiting to join, and nodes moved by code since the
    // last step (placed there like a warp, keeping where they were going).
    // The list is copied into a kept buffer: a steady frame allocates nothing.
    std::vector<NavAgent*>& agents = impl->stepAgents;
    agents.assign(impl->agents.begin(), impl->agents.end());
    for (NavAgent* agent : agents) {
        Vector3 at = agent->GetNode().Position();
        const dtCrowdAgent* ag = impl->CrowdAgent(*agent);
        if (ag == nullptr) {
            if (Vector3::Distance(at, agent->failedAt) < MovedByCodeDistance) continue;
            if (!impl->Join(*agent, at)) continue;
            if (agent->hasPath && !agent->stopped && !impl->Request(*agent)) agent->hasPath = false;
            continue;
        }
        if (impl->Displaced(*agent, *ag)) {
            impl->Replace(*agent);
            continue;
        }
        dtCrowdAgentParams params = impl->ParamsOf(*agent);
        if (agent->hasPath && !agent->arrived && !agent->stopped && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
            // Brake ahead of the stopping point, as hard as the agent can, so that
            // the stop there is not from full speed. A floor keeps it from creeping.
            float gap = std::max(0.0f, agent->remaining - std::max(agent->stoppingDistance, ArriveEpsilon));
            float braking = std::sqrt(2.0f * params.maxAcceleration * gap);
            float floor = params.maxAcceleration * std::max(dt, 1.0f / 60.0f) * 2.0f;
            params.maxSpeed = std::min(params.maxSpeed, std::max(braking, floor));
        }
        impl->SendParams(*agent, *ag, params);
    }

    if (dt > 0.0f && impl->timeCrowd && impl->stepsUntilTimed-- == 0) {
        impl->stepsUntilTimed = TimedStepEvery - 1;
        const auto start = std::chrono::steady_clock::now();
        impl->crowd->update(dt, nullptr);
        impl->crowdSeconds +=
            TimedStepEvery * std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    } else if (dt > 0.0f) {
        impl->crowd->update(dt, nullptr);
    }

    // After the step: the crowd's positions are final for this frame.
    for (NavAgent* agent : agents) {
        const dtCrowdAgent* ag = impl->CrowdAgent(*agent);
        if (ag == nullptr) continue;
        Node& node = agent->GetNode();
        // An agent standing where the crowd left it last frame is left alone: putting
        // it back costs the way into its parent's frame, for every standing fighter.
        const Vector3 at = ToVector(ag->npos);
        if (!SameBits(at, agent->crowdAt) || !SameBits(node.Position(), agent->placedAt)) {
            node.SetPosition(at);
            agent->placedAt = node.Position();
            agent->crowdAt = at;
        }
        agent->velocity = ToVector(ag->vel);
        impl->Turn(*agent, dt);

        if (!agent->hasPath || agent->arrived || agent->stopped) continue;
        switch (ag->targetState) {
            case DT_CROWDAGENT_TARGET_VALID:
                agent->remaining = RemainingOnPath(*ag);
                if (agent->remaining <= std::max(agent->stoppingDistance, ArriveEpsilon)) {
                    impl->Halt(*agent);
                    agent->arrived = true;
                }
                break;
            case DT_CROWDAGENT_TARGET_FAILED:
                impl->Warn(*agent, "no path to its destination");
                agent->hasPath = false;
                break;
            default:  // the path is still being planned
                agent->remaining = Vector3::Distance(ToVector(ag->npos), agent->destination);
                break;
        }
    }
}

}  // namespace platform
