#include "platform/scene/Node.h"

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace platform {

Node::Node(Scene& owner, uint64_t nodeId, std::string nodeName)
    : scene(&owner), id(nodeId), name(std::move(nodeName)) {}

Node::~Node() = default;

Node* Node::CreateChild(std::string childName) { return scene->CreateNode(std::move(childName), this); }

Node* Node::FindChild(const std::string& childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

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
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();

    std::unique_ptr<Node> self;
    if (parent != nullptr) {
        auto& siblings = parent->children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    }
    parent = newParent;
    newParent->children.push_back(std::move(self));

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = newParent->LossyScale();
        localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                      parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                      parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z};
    }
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

void Node::CollectHierarchyChange(bool nowActive, std::vector<Node*>& changed) {
    bool mine = activeSelf && nowActive;
    if (mine == activeInHierarchy) return;
    activeInHierarchy = mine;
    changed.push_back(this);
    for (const auto& child : children) child->CollectHierarchyChange(mine, changed);
}

void Node::MarkDestroyed() {
    destroyed = true;
    for (const auto& child : children) child->MarkDestroyed();
}

void Node::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour* b = behaviour.get();
    b->node = this;
    behaviours.push_back(std::move(behaviour));
    scene->Register(b);
    b->awake = true;
    b->Awake();
    if (activeInHierarchy && b->enabled && !b->notifiedEnabled) {
        b->notifiedEnabled = true;
        b->OnEnable();
    }
}

Vector3 Node::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Node::SetPosition(Vector3 world) {
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion Node::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Node::SetRotation(Quaternion world) {
    localRotation = parent ? (parent->Rotation().Inverse() * world).Normalized() : world;
}

Vector3 Node::LossyScale() const {
    return parent ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
}

void Node::SetPositionAndRotation(Vector3 world, Quaternion rotation) {
    SetPosition(world);
    SetRotation(rotation);
}

Vector3 Node::TransformPoint(Vector3 local) const {
    return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    Vector3 v = Rotation().Inverse() * (world - Position());
    Vector3 s = LossyScale();
    return {s.x != 0 ? v.x / s.x : v.x, s.y != 0 ? v.y / s.y : v.y, s.z != 0 ? v.z / s.z : v.z};
}

void Node::LookAt(Vector3 target, Vector3 up) {
    Vector3 direction = target - Position();
    if (direction.SqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(direction, up));
}

}  // namespace platform
