/*
 * Keeps the node tree and what derives from it: activity down the hierarchy and world transforms.
 * Transform setters store local values and mark the subtree dirty, and the next read of a world
 * value works it out again. Activation and parent changes meet in RefreshActiveInHierarchy, which
 * updates the flags of the affected subtree before the scene runs any callbacks.
 */
#include "platform/scene/Node.h"

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace platform {

Node::Node(Scene& owner, uint64_t nodeId, std::string nodeName)
    : scene(&owner), id(nodeId), name(std::move(nodeName)) {}

Node::~Node() = default;

void Node::SetLayer(std::string value) {
    ++scene->layerVersion;
    layerId = NameTable::Intern(value);
    layer = std::move(value);
}

Node* Node::CreateChild(std::string childName) { return scene->CreateNode(std::move(childName), this); }

Node* Node::FindChild(const std::string& childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match can
// win over a shallower one further on.
Node* Node::FindDescendant(const std::string& childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
        if (Node* found = child->FindDescendant(childName)) return found;
    }
    return nullptr;
}

bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* n = parent; n != nullptr; n = n->parent) {
        if (n == ancestor) return true;
    }
    return false;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (newParent == nullptr) newParent = &scene->Root();
    if (newParent == parent) return;
    if (newParent == this || newParent->IsDescendantOf(this)) {
        Log::Error("{} cannot become a child of its own descendant {}", name, newParent->name);
        return;
    }
    // Read while the old parent is still in place; after the move these would come from the new
    // one.
    const Vector3 keptPosition = Position();
    const Quaternion keptRotation = Rotation();
    const Vector3 keptScale = LossyScale();

    std::unique_ptr<Node> self;
    if (parent != nullptr) {
        auto& siblings = parent->children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        // Ownership is taken out before the erase, which would otherwise delete this node.
        self = std::move(*it);
        siblings.erase(it);
    }
    parent = newParent;
    newParent->children.push_back(std::move(self));
    ++scene->structureVersion;
    MarkSubtreeDirty();

    if (worldPositionStays) {
        SetPosition(keptPosition);
        SetRotation(keptRotation);
        Vector3 parentScale = newParent->LossyScale();
        // Divides out the new parent's scale: a kept 6 under a parent of 2 becomes 3, which
        // multiplies back to 6. A zero axis keeps the world value instead of dividing.
        localScale = {parentScale.x != 0 ? keptScale.x / parentScale.x : keptScale.x,
                      parentScale.y != 0 ? keptScale.y / parentScale.y : keptScale.y,
                      parentScale.z != 0 ? keptScale.z / parentScale.z : keptScale.z};
        MarkWorldDirty();
    }
    // Comes last, so OnEnable and OnDisable see the new parent and transform.
    RefreshActiveInHierarchy();
}

void Node::SetActive(bool value) {
    if (activeSelf == value) return;
    if (value && destroyed) return;  // a destroyed node stays down
    activeSelf = value;
    RefreshActiveInHierarchy();
}

void Node::RefreshActiveInHierarchy() {
    bool now = activeSelf && (parent == nullptr || parent->activeInHierarchy);
    if (now == activeInHierarchy) return;
    // Pooled objects switch on and off all through a fight: the list comes from
    // the scene's kept buffers rather than the heap.
    Scene::Scratch<Node*> changed(scene->changeLists);
    CollectHierarchyChange(now, *changed);
    scene->OnNodeActivationChanged(*changed, now);
}

// Lists parents before their children. A node whose state stays the same ends the descent: below a
// child that is itself switched off, nothing changes.
void Node::CollectHierarchyChange(bool nowActive, std::vector<Node*>& changed) {
    bool mine = activeSelf && nowActive;
    if (mine == activeInHierarchy) return;
    activeInHierarchy = mine;
    changed.push_back(this);
    for (const auto& child : children) child->CollectHierarchyChange(mine, changed);
}

// Runs over the whole subtree before Scene::Destroy deactivates it, so an OnDisable can neither
// start a routine there nor switch a node back on.
void Node::MarkDestroyed() {
    destroyed = true;
    for (const auto& child : children) child->MarkDestroyed();
}

void Node::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour* b = behaviour.get();
    b->node = this;
    b->scene = scene;
    behaviours.push_back(std::move(behaviour));
    scene->Register(b);
    b->awake = true;
    b->Awake();
    // Tested after Awake, which may have disabled the behaviour, or toggled it off and on and so
    // already caused OnEnable.
    if (activeInHierarchy && b->enabled && !b->notifiedEnabled) {
        b->notifiedEnabled = true;
        b->OnEnable();
    }
}

void Node::MarkSubtreeDirty() {
    ++scene->transformVersion;
    MarkDirtyDown();
}

void Node::MarkDirtyDown() {
    worldDirty = true;
    for (const auto& child : children) {
        if (!child->worldDirty) child->MarkDirtyDown();
    }
}

void Node::UpdateWorld() const {
    // The same arithmetic as walking the parents every time, so the kept values
    // are exactly what that walk gave.
    if (parent != nullptr) {
        // These reads refresh a dirty parent first, so the work climbs to the nearest clean
        // ancestor or the root.
        const Vector3 parentPosition = parent->Position();
        const Quaternion parentRotation = parent->Rotation();
        const Vector3 parentScale = parent->LossyScale();
        // A parent at x 10 with scale 2 and no rotation puts local x 3 at 10 + 2 * 3 = 16.
        worldPosition = parentPosition + parentRotation * Vector3::Scale(parentScale, localPosition);
        worldRotation = parentRotation * localRotation;
        worldScale = Vector3::Scale(parentScale, localScale);
    } else {
        worldPosition = localPosition;
        worldRotation = localRotation;
        worldScale = localScale;
    }
    worldDirty = false;
    ++worldVersion;
}

void Node::SetPosition(Vector3 world) {
    Assign(localPosition, parent ? parent->InverseTransformPoint(world) : world);
}

void Node::SetRotation(Quaternion world) {
    // World is parent times local, so the parent's inverse goes on the left.
    Assign(localRotation, parent ? (parent->Rotation().Inverse() * world).Normalized() : world);
}

void Node::SetPositionAndRotation(Vector3 world, Quaternion rotation) {
    SetPosition(world);
    SetRotation(rotation);
}

Vector3 Node::TransformPoint(Vector3 local) const {
    return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

// Undoes TransformPoint in reverse order: offset, rotation, then scale, leaving an axis of zero
// scale undivided.
Vector3 Node::InverseTransformPoint(Vector3 world) const {
    Vector3 v = Rotation().Inverse() * (world - Position());
    Vector3 s = LossyScale();
    return {s.x != 0 ? v.x / s.x : v.x, s.y != 0 ? v.y / s.y : v.y, s.z != 0 ? v.z / s.z : v.z};
}

void Node::LookAt(Vector3 target, Vector3 up) {
    Vector3 direction = target - Position();
    // Compares the squared length, so a target within about 0.00001 units leaves the rotation as
    // it is.
    if (direction.SqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(direction, up));
}

}  // namespace platform
