#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/SameBits.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/NameTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

class Scene;

// A scene object: a transform in a parent/child tree, an active flag, a name, a
// tag and a layer, and the behaviours attached to it. Nodes are made and destroyed
// only through their Scene; a node owns its children and its behaviours.
class Node {
public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    uint64_t Id() const { return id; }
    Scene& GetScene() const { return *scene; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(const std::string& value) const { return tag == value; }
    const std::string& Layer() const { return layer; }
    void SetLayer(std::string value);
    // The layer as a number, for what filters by layer every frame (ray tests).
    NameId LayerId() const { return layerId; }

    // --- hierarchy ---
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node* Child(int index) const { return children[static_cast<size_t>(index)].get(); }
    // Moves this node under `newParent` (nullptr: the scene root). With
    // worldPositionStays the node keeps its world transform.
    void SetParent(Node* newParent, bool worldPositionStays = true);
    Node* CreateChild(std::string childName);
    Node* FindChild(const std::string& childName) const;  // direct children only
    Node* FindDescendant(const std::string& childName) const;
    bool IsDescendantOf(const Node* ancestor) const;

    // --- activation ---
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool Destroyed() const { return destroyed; }

    // --- transform ---
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value) { Assign(localPosition, value); }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value) { Assign(localRotation, value); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) { Assign(localScale, value); }

    // World values are kept and worked out again only after this node or one of
    // its parents moved.
    Vector3 Position() const {
        if (worldDirty) UpdateWorld();
        return worldPosition;
    }
    void SetPosition(Vector3 world);
    Quaternion Rotation() const {
        if (worldDirty) UpdateWorld();
        return worldRotation;
    }
    void SetRotation(Quaternion world);
    Vector3 LossyScale() const {
        if (worldDirty) UpdateWorld();
        return worldScale;
    }
    void SetPositionAndRotation(Vector3 world, Quaternion rotation);
    // Changes whenever the world values above are worked out again, so what is
    // derived from them can be kept until it does.
    uint64_t WorldVersion() const {
        if (worldDirty) UpdateWorld();
        return worldVersion;
    }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Turns the node so its forward points at `target`.
    void LookAt(Vector3 target, Vector3 up = Vector3::Up());

    // --- behaviours ---
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& b : behaviours) {
            if (auto* found = dynamic_cast<T*>(b.get())) return found;
        }
        return nullptr;
    }

    // This node first, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n != nullptr; n = n->parent) {
            if (T* found = n->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // This node first, then its descendants depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (const auto& b : behaviours) {
            if (auto* found = dynamic_cast<T*>(b.get())) out.push_back(found);
        }
        for (const auto& child : children) child->GetComponentsInChildren<T>(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }

private:
    friend class Scene;
    Node(Scene& scene, uint64_t id, std::string name);

    void Attach(std::unique_ptr<Behaviour> behaviour);
    void RefreshActiveInHierarchy();  // after activation or parent changes
    void CollectHierarchyChange(bool nowActive, std::vector<Node*>& changed);
    void MarkDestroyed();
    // A dirty node's children are all dirty too, so marking stops at the first
    // node that already is. A clean node's parents are all clean, so whatever
    // changes what a clean node's world values would be goes through here or
    // through MarkSubtreeDirty, and the scene's TransformVersion moves with it.
    void MarkWorldDirty() {
        if (!worldDirty) MarkSubtreeDirty();
    }
    // Setting the value a node already holds leaves its world values, their
    // version and its children alone: the crowd puts every standing agent back
    // where it stands each frame, and what was derived from it stays valid.
    template <typename T>
    void Assign(T& local, const T& value) {
        if (SameBits(local, value)) return;
        local = value;
        MarkWorldDirty();
    }
    void MarkSubtreeDirty();
    void MarkDirtyDown();
    void UpdateWorld() const;

    Scene* scene;
    uint64_t id;
    std::string name;
    std::string tag = "Untagged";
    std::string layer = NameTable::DefaultLayerName;
    NameId layerId = NameTable::DefaultLayer;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
    mutable Vector3 worldPosition;
    mutable Quaternion worldRotation;
    mutable Vector3 worldScale{1, 1, 1};
    mutable bool worldDirty = true;
    mutable uint64_t worldVersion = 0;  // counts the times the world values were worked out
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
};

}  // namespace platform
