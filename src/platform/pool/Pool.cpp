/*
 * Keeps a list of built copies by node id and hands them out by template name. Spawn reuses an
 * idle copy or builds one, and every return ends in TakeBack, which makes the copy idle again. A
 * delayed Despawn only stores a due time, so Tick has to be called with the same clock for it to
 * happen. Because ids are kept instead of pointers, a node destroyed elsewhere shows up as a
 * failed lookup.
 */
#include "platform/pool/Pool.h"

#include "platform/log/Log.h"
#include "platform/pool/Template.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <limits>

namespace platform {

Pool::Pool(Scene& owner, std::string poolName) : scene(owner), name(std::move(poolName)) {
    holder = scene.CreateNode("Pool " + name);
}

bool Pool::Usable(const Template& source) const {
    if (source.Valid()) return true;
    Log::Error("Pool {}: template '{}' has no builder", name, source.Name());
    return false;
}

void Pool::DropDestroyed() {
    // Erasing shifts the later entries, so no Instance pointer or reference may be held across
    // this call.
    std::erase_if(instances, [this](const Instance& i) { return !scene.IsAlive(i.nodeId); });
}

Node* Pool::Build(const Template& source, Node* parent) {
    Node* node = source.Instantiate(scene, parent);
    if (node == nullptr) Log::Error("Pool {}: template '{}' built nothing", name, source.Name());
    return node;
}

Node* Pool::Spawn(const Template& source, Vector3 position, Quaternion rotation, Node* parent) {
    if (!Usable(source)) return nullptr;
    Node* target = parent ? parent : holder;
    for (auto& instance : instances) {
        // Copies match by template name alone, so two templates with the same name share their
        // idle copies.
        if (instance.spawned || instance.templateName != source.Name()) continue;
        Node* node = scene.FindById(instance.nodeId);
        if (node == nullptr) continue;  // destroyed behind our back; rebuilt below
        // Marked before activation, so a Spawn made from a callback that activation runs cannot
        // pick the same copy.
        instance.spawned = true;
        instance.despawnAt = -1.0;
        node->SetParent(target, false);
        // Placed after the parent is set, as the position is meant in world space, and before
        // activation, so OnEnable already sees the final place.
        node->SetPositionAndRotation(position, rotation);
        node->SetActive(true);
        return node;
    }
    DropDestroyed();
    Node* node = Build(source, target);
    if (node == nullptr) return nullptr;
    node->SetPositionAndRotation(position, rotation);
    node->SetActive(true);
    instances.push_back(Instance{node->Id(), source.Name(), true, -1.0});
    return node;
}

void Pool::Prewarm(const Template& source, int count) {
    if (!Usable(source)) return;
    DropDestroyed();
    const auto held = std::count_if(instances.begin(), instances.end(),
                                    [&](const Instance& i) { return i.templateName == source.Name(); });
    // Spawned copies count as held: with a count of 5 and 3 held, 2 are built. Holding more than
    // asked gives a negative number, and nothing is removed.
    const int missing = count - static_cast<int>(held);
    if (missing <= 0) return;
    instances.reserve(instances.size() + static_cast<size_t>(missing));
    for (int made = 0; made < missing; ++made) {
        Node* node = Build(source, holder);
        if (node == nullptr) return;
        // Entered as spawned only so that TakeBack can bring it to the same idle state as a
        // returned copy.
        instances.push_back(Instance{node->Id(), source.Name(), true, -1.0});
        TakeBack(instances.back());
    }
}

void Pool::Despawn(Node* node, float delay) {
    Instance* instance = FindInstance(node);
    // An idle copy is left alone, so returning one twice does no harm.
    if (instance == nullptr || !instance->spawned) return;
    if (delay > 0.0f) {
        // A later delayed call replaces the earlier time: at 10 s, a delay of 2 makes it due at
        // 12.
        instance->despawnAt = scene.GetClock().PreciseTime() + delay;
        firstDespawnAt = std::min(firstDespawnAt, instance->despawnAt);
        return;
    }
    TakeBack(*instance);
}

void Pool::DespawnAll() {
    for (auto& instance : instances) {
        if (instance.spawned) TakeBack(instance);
    }
}

bool Pool::IsSpawned(const Node* node) const {
    const Instance* instance = FindInstance(node);
    return instance != nullptr && instance->spawned;
}

int Pool::SpawnedCount() const {
    return static_cast<int>(std::count_if(instances.begin(), instances.end(), [this](const Instance& i) {
        // The flag outlives a node destroyed elsewhere until the entry is dropped, so the node is
        // checked too.
        return i.spawned && scene.IsAlive(i.nodeId);
    }));
}

int Pool::InstanceCount() const {
    return static_cast<int>(std::count_if(instances.begin(), instances.end(),
                                          [this](const Instance& i) { return scene.IsAlive(i.nodeId); }));
}

std::vector<Node*> Pool::Spawned() const {
    std::vector<Node*> out;
    for (const auto& instance : instances) {
        if (!instance.spawned) continue;
        if (Node* node = scene.FindById(instance.nodeId)) out.push_back(node);
    }
    return out;
}

void Pool::Tick(double now) {
    // Nothing is due before the earliest take-back: most frames end here.
    if (now < firstDespawnAt) return;
    for (auto& instance : instances) {
        // The test against 0 matters: -1 means nothing is pending, and without it each spawned
        // copy would count as due.
        if (instance.spawned && instance.despawnAt >= 0.0 && now >= instance.despawnAt) TakeBack(instance);
    }
    // Apart, after every take-back: one may have scheduled another on a copy already passed.
    firstDespawnAt = std::numeric_limits<double>::infinity();
    for (const auto& instance : instances) {
        if (instance.spawned && instance.despawnAt >= 0.0) firstDespawnAt = std::min(firstDespawnAt, instance.despawnAt);
    }
}

Pool::Instance* Pool::FindInstance(const Node* node) {
    if (node == nullptr) return nullptr;
    for (auto& instance : instances) {
        if (instance.nodeId == node->Id()) return &instance;
    }
    return nullptr;
}

const Pool::Instance* Pool::FindInstance(const Node* node) const {
    return const_cast<Pool*>(this)->FindInstance(node);
}

void Pool::TakeBack(Instance& instance) {
    // Cleared before the lookup and the deactivation, so an entry whose node is gone still becomes
    // idle, and a Despawn of this copy from a callback returns early.
    instance.spawned = false;
    instance.despawnAt = -1.0;
    Node* node = scene.FindById(instance.nodeId);
    if (node == nullptr) return;
    node->SetActive(false);
    // Back under the holder, so unloading a map does not destroy pooled copies.
    node->SetParent(holder, false);
}

}  // namespace platform
