#include "platform/scene/Scene.h"

#include "platform/log/Log.h"
#include "platform/pool/Pool.h"

#include <algorithm>
#include <atomic>

namespace platform {

size_t Scene::NextFacilityKind() {
    static std::atomic<size_t> next{0};
    return next++;
}

Scene::Scene(uint64_t seed) : random(seed), routines(clock) {
    root.reset(new Node(*this, nextId++, "Root"));
    alive.Insert(root->Id(), root.get());
}

Scene::~Scene() {
    // Routine frames and tweens may refer to behaviours: end them before the nodes.
    alive.ForEach([this](Node* node) {
        for (auto& b : node->behaviours) routines.StopOwnedBy(b.get());
    });
    tweens.KillAll(false);
    pools.clear();
    root.reset();
}

Node* Scene::CreateNode(std::string name, Node* parent) {
    if (parent == nullptr) parent = root.get();
    std::unique_ptr<Node> node(new Node(*this, nextId++, std::move(name)));
    Node* raw = node.get();
    raw->parent = parent;
    raw->activeInHierarchy = parent->activeInHierarchy;
    parent->children.push_back(std::move(node));
    alive.Insert(raw->Id(), raw);
    return raw;
}

Node* Scene::FindByName(const std::string& name) const {
    if (root->Name() == name) return root.get();
    return root->FindDescendant(name);
}

void Scene::Destroy(Node* node) {
    if (node == nullptr || node == root.get() || node->destroyed) return;
    node->MarkDestroyed();
    // Going dark now stops its routines and keeps it out of this frame's updates.
    if (node->activeSelf) {
        node->activeSelf = false;
        node->RefreshActiveInHierarchy();
    }
    pendingDestroy.push_back(node->Id());
}

void Scene::DestroyImmediate(Node* node) {
    if (node == nullptr || node == root.get()) return;
    Destroy(node);
    std::erase(pendingDestroy, node->Id());
    std::vector<Node*> subtree{node};
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (const auto& child : subtree[i]->children) subtree.push_back(child.get());
    }
    for (Node* n : subtree) {
        for (auto& b : n->behaviours) b->OnDestroy();
    }
    for (Node* n : subtree) {
        Unregister(n);
        tweens.KillTarget(n);
        tweens.Forget(n);
    }
    Node* parent = node->parent;
    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [node](const auto& c) { return c.get() == node; });
    if (it != siblings.end()) siblings.erase(it);
}

Pool& Scene::CreatePool(std::string name) {
    pools.push_back(std::make_unique<Pool>(*this, std::move(name)));
    return *pools.back();
}

Pool* Scene::FindPool(const std::string& name) const {
    for (const auto& pool : pools) {
        if (pool->Name() == name) return pool.get();
    }
    return nullptr;
}

namespace {
// IsActiveAndEnabled without the call: the frame loops ask it of every behaviour.
inline bool Live(const Node* node) { return node != nullptr && node->ActiveInHierarchy(); }
}  // namespace

void Scene::Register(Behaviour* behaviour) {
    behaviour->order = nextOrder++;
    ++structureVersion;
    behaviour->groupIndex = static_cast<int>(behaviour->Group());
    QueueStart(behaviour);
}

void Scene::Relist(Behaviour& b) {
    const bool live = !b.retired && b.started && b.enabled && Live(b.node);
    const size_t group = static_cast<size_t>(b.groupIndex);
    const bool update = live && !b.noUpdate;
    if (update != b.inUpdates) {
        b.inUpdates = update;
        if (update) {
            updates[group].Add(b.order, &b);
        } else {
            updates[group].Remove(b.order);
        }
    }
    const bool late = live && !b.noLateUpdate;
    if (late != b.inLateUpdates) {
        b.inLateUpdates = late;
        if (late) {
            lateUpdates[group].Add(b.order, &b);
        } else {
            lateUpdates[group].Remove(b.order);
        }
    }
}

void Scene::QueueStart(Behaviour* behaviour) {
    if (behaviour->started || behaviour->queuedStart) return;
    behaviour->queuedStart = true;
    pendingStart.push_back(behaviour);
}

void Scene::Unregister(Node* node) {
    for (auto& b : node->behaviours) {
        Behaviour* raw = b.get();
        routines.StopOwnedBy(raw);
        raw->retired = true;
        Relist(*raw);
        std::replace(pendingStart.begin(), pendingStart.end(), raw, static_cast<Behaviour*>(nullptr));
        // A Start may destroy what waits later in the same batch.
        std::replace(startBatch.begin(), startBatch.end(), raw, static_cast<Behaviour*>(nullptr));
    }
    registriesDirty = true;
    ++structureVersion;
    alive.Erase(node->Id());
}

void Scene::OnNodeActivationChanged(const std::vector<Node*>& changed, bool nowActive) {
    for (Node* node : changed) {
        // Copy: a callback may add behaviours to the node.
        Scratch<Behaviour*> list(callLists);
        for (auto& b : node->behaviours) list->push_back(b.get());
        for (Behaviour* b : *list) {
            Relist(*b);
            if (nowActive) {
                if (b->enabled && !b->notifiedEnabled) {
                    b->notifiedEnabled = true;
                    b->OnEnable();
                }
                if (b->enabled) QueueStart(b);
            } else {
                routines.StopOwnedBy(b);
                if (b->notifiedEnabled) {
                    b->notifiedEnabled = false;
                    b->OnDisable();
                }
            }
        }
    }
}

void Scene::RunStarts() {
    if (pendingStart.empty()) return;
    // The two lists trade buffers each frame, so a steady frame allocates nothing.
    // One that is dark or disabled leaves the list; turning on queues it again.
    startBatch.swap(pendingStart);
    pendingStart.clear();
    for (size_t i = 0; i < startBatch.size(); ++i) {
        Behaviour* b = startBatch[i];
        if (b == nullptr) continue;
        b->queuedStart = false;
        if (b->started || !b->IsActiveAndEnabled()) continue;
        b->started = true;
        b->Start();
        Relist(*b);
    }
    startBatch.clear();
}

// Only behaviours that are started, enabled and active are on the lists; those
// added during the walk wait for the next frame, as they always have.
void Scene::Update(UpdateGroup group, float dt) {
    updates[static_cast<size_t>(group)].Walk(nextOrder, [dt](Behaviour* b) { b->Update(dt); });
}

void Scene::LateUpdate(float dt) {
    for (auto& list : lateUpdates) list.Walk(nextOrder, [dt](Behaviour* b) { b->LateUpdate(dt); });
}

void Scene::TickPools() {
    for (auto& pool : pools) pool->Tick(clock.PreciseTime());
}

void Scene::FlushDestroyed() {
    while (!pendingDestroy.empty()) {
        std::vector<uint64_t> batch;
        batch.swap(pendingDestroy);
        for (uint64_t id : batch) {
            // A parent destroyed in the same batch has taken its children with it.
            if (Node* node = FindById(id)) DestroyImmediate(node);
        }
    }
    if (registriesDirty) {
        std::erase(pendingStart, nullptr);
        registriesDirty = false;
    }
}

}  // namespace platform
