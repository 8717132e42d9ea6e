#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class Node;
class Scene;
class Template;

// A named pool that hands out copies of templates and takes them back. Copies
// are reused, never destroyed, during play: a copy handed out again is the same
// object, re-activated (so its OnEnable runs again).
class Pool {
public:
    Pool(Scene& scene, std::string name);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& Name() const { return name; }

    // An instance of `source` at the given world position and rotation, under
    // `parent` (nullptr: the pool's own holder node).
    Node* Spawn(const Template& source, Vector3 position = {}, Quaternion rotation = {}, Node* parent = nullptr);
    // Takes the instance back now (deactivated, moved under the pool's holder), or
    // after `delay` seconds of game time. Nodes this pool did not hand out are ignored.
    void Despawn(Node* node, float delay = 0.0f);
    void DespawnAll();
    // Builds idle copies of `source` until the pool holds `count` of them, handed
    // out or not, so the busiest moment of play finds them made instead of building
    // one inside a frame. The copies are inactive under the holder, as taken back.
    void Prewarm(const Template& source, int count);

    bool IsSpawned(const Node* node) const;
    int SpawnedCount() const;
    int InstanceCount() const;  // spawned and idle
    // Every spawned instance (handed out and not yet taken back).
    std::vector<Node*> Spawned() const;

    // Runs the delayed take-backs whose time has come.
    void Tick(double now);

private:
    struct Instance {
        uint64_t nodeId = 0;
        std::string templateName;
        bool spawned = false;
        double despawnAt = -1.0;  // game time of a pending take-back, or -1
    };

    Instance* FindInstance(const Node* node);
    const Instance* FindInstance(const Node* node) const;
    void TakeBack(Instance& instance);
    bool Usable(const Template& source) const;  // logs a template without a builder
    void DropDestroyed();                         // copies destroyed behind the pool's back
    Node* Build(const Template& source, Node* parent);  // logs a builder that made nothing

    Scene& scene;
    std::string name;
    Node* holder;
    std::vector<Instance> instances;
    // No pending take-back is due before this game time (seconds); a cancelled one
    // may leave it early, which costs one look at the copies and no more.
    double firstDespawnAt = std::numeric_limits<double>::infinity();
};

}  // namespace platform
