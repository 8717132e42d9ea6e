#pragma once

#include "platform/math/Random.h"
#include "platform/scene/ActiveList.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeIndex.h"
#include "platform/scene/UpdateGroup.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tweens.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Pool;

// Everything that exists in the running game: the node tree, the game clock, the
// seeded random source, the routines, the tweens and the object pools. The game
// scene and each loaded map live in it as subtrees of the root.
//
// The scene does not run a frame by itself; the composition root calls its phases
// in the order it documents (RunStarts, Update per group, ResumeRoutines, tweens,
// LateUpdate, TickPools, FlushDestroyed).
class Scene {
public:
    explicit Scene(uint64_t seed = 1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& Root() { return *root; }
    Node* CreateNode(std::string name, Node* parent = nullptr);
    // Deactivates the node now (its routines stop, OnDisable runs) and frees it at
    // the end of the frame, after OnDestroy.
    void Destroy(Node* node);
    // Frees now; for tear-down outside a frame.
    void DestroyImmediate(Node* node);
    bool IsAlive(uint64_t nodeId) const { return alive.Find(nodeId) != nullptr; }
    Node* FindById(uint64_t nodeId) const { return alive.Find(nodeId); }
    Node* FindByName(const std::string& name) const;  // first match, depth first

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        return root->GetComponentInChildren<T>(includeInactive);
    }

    // Changes whenever a node moves to another parent, a behaviour is added or a
    // node leaves the scene: what was looked up along the tree may have moved.
    uint64_t StructureVersion() const { return structureVersion; }
    // Changes whenever a node's world transform may have changed (it or a parent
    // moved, turned, was scaled or went to another parent), and whenever a node
    // changes layer: what was worked out from where the nodes are and what layer
    // they are on, all of them, still holds while neither number moves.
    uint64_t TransformVersion() const { return transformVersion; }
    uint64_t LayerVersion() const { return layerVersion; }

    Clock& GetClock() { return clock; }
    Random& GetRandom() { return random; }
    RoutineScheduler& Routines() { return routines; }
    Tweens& GetTweens() { return tweens; }

    // Engine facilities (physics, navigation, audio, input) made by the composition
    // root and reachable from the behaviours that need them; none is owned here.
    template <typename T>
    void SetFacility(T* facility) {
        const size_t kind = FacilityKind<T>();
        if (facilities.size() <= kind) facilities.resize(kind + 1, nullptr);
        facilities[kind] = facility;
    }
    template <typename T>
    T* GetFacility() const {
        const size_t kind = FacilityKind<T>();
        return kind < facilities.size() ? static_cast<T*>(facilities[kind]) : nullptr;
    }

    Pool& CreatePool(std::string name);
    Pool* FindPool(const std::string& name) const;

    // --- frame phases ---
    void RunStarts();
    void Update(UpdateGroup group, float dt);
    void ResumeRoutines() { routines.ResumeReady(); }
    void TickTweens(float dt) { tweens.Tick(dt, clock.UnscaledDeltaTime()); }
    void LateUpdate(float dt);
    void TickPools();
    void FlushDestroyed();

private:
    friend class Node;
    friend class Behaviour;

    // Working lists lent from kept buffers for the length of a call; a nested
    // call (a callback switching another node) borrows the next one.
    template <typename T>
    struct ScratchLists {
        std::vector<std::unique_ptr<std::vector<T>>> lists;
        size_t depth = 0;
    };
    template <typename T>
    class Scratch {
    public:
        explicit Scratch(ScratchLists<T>& from) : owner(from) {
            if (owner.lists.size() <= owner.depth) owner.lists.push_back(std::make_unique<std::vector<T>>());
            list = owner.lists[owner.depth++].get();
            list->clear();
        }
        ~Scratch() {
            list->clear();
            --owner.depth;
        }
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;
        std::vector<T>& operator*() { return *list; }
        std::vector<T>* operator->() { return list; }

    private:
        ScratchLists<T>& owner;
        std::vector<T>* list = nullptr;
    };

    void Register(Behaviour* behaviour);
    // Brings the behaviour's places on the frame lists in line with whether it is
    // started, enabled and in an active hierarchy now.
    void Relist(Behaviour& behaviour);
    // Puts a behaviour that has not started on the list RunStarts works through.
    void QueueStart(Behaviour* behaviour);
    void OnNodeActivationChanged(const std::vector<Node*>& changed, bool nowActive);
    void Unregister(Node* node);

    Clock clock;
    Random random;
    RoutineScheduler routines;
    Tweens tweens;
    uint64_t nextId = 1;
    std::unique_ptr<Node> root;
    NodeIndex alive;
    uint64_t nextOrder = 1;  // behaviours in the order they were added
    uint64_t structureVersion = 1;
    uint64_t transformVersion = 1;
    uint64_t layerVersion = 1;
    std::array<ActiveList, static_cast<size_t>(UpdateGroup::Count)> updates;
    std::array<ActiveList, static_cast<size_t>(UpdateGroup::Count)> lateUpdates;
    std::vector<Behaviour*> pendingStart;
    std::vector<Behaviour*> startBatch;  // the list RunStarts is working through
    ScratchLists<Node*> changeLists;
    ScratchLists<Behaviour*> callLists;
    std::vector<uint64_t> pendingDestroy;  // ids: a parent's destruction frees its children
    std::vector<std::unique_ptr<Pool>> pools;
    // One small number per facility type, the same in every scene: behaviours ask
    // for facilities every frame, and an index is cheaper than hashing a type name.
    static size_t NextFacilityKind();
    template <typename T>
    static size_t FacilityKind() {
        static const size_t kind = NextFacilityKind();
        return kind;
    }
    std::vector<void*> facilities;  // by FacilityKind
    bool registriesDirty = false;
};

// A reference to a node that may be destroyed meanwhile.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(Node* node) : scene(node ? &node->GetScene() : nullptr), id(node ? node->Id() : 0) {}
    Node* Get() const { return scene ? scene->FindById(id) : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    Node* operator->() const { return Get(); }

private:
    Scene* scene = nullptr;
    uint64_t id = 0;
};

}  // namespace platform
