#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

const WorldShape& ShapeOf(const Collider& c) { return c.World(); }

// The collider a body is tested with: its node's own registered collider; null
// for none (then the body is its point).
const Collider* ShapeSource(const RigidBody& body) {
    // The first collider almost always is the one; the walk below is for a node
    // whose first collider is switched off.
    if (const Collider* first = body.FirstCollider(); first != nullptr && first->IsRegistered()) return first;
    for (const auto& b : body.GetNode().Behaviours()) {
        auto* c = dynamic_cast<const Collider*>(b.get());
        if (c != nullptr && c->IsRegistered()) return c;
    }
    return nullptr;
}

WorldShape ShapeOf(const RigidBody& body, const Collider* source) {
    if (source != nullptr) return ShapeOf(*source);
    WorldShape s;
    s.center = body.GetNode().Position();
    return s;
}

float Component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

Vector3 Axis(Quaternion q, int i) {
    return q * (i == 0 ? Vector3::Right() : (i == 1 ? Vector3::Up() : Vector3::Forward()));
}

// Cheap tests ahead of the exact ones, on the spheres about the shapes: when they
// say apart, the exact test says so too (a hair of room keeps rounding from ever
// turning a touch into a miss). Most colliders of a map are far from any body.
float Roomy(float r) { return r * 1.001f + 1e-4f; }

bool FarApart(const WorldShape& a, const WorldShape& b) {
    const float r = Roomy(a.bound + b.bound);
    return (a.center - b.center).SqrMagnitude() > r * r;
}

// The segment from `origin` along `dir` (unit) for `length` passes wide of the shape.
bool RayPassesWide(const WorldShape& s, Vector3 origin, Vector3 dir, float length) {
    const Vector3 m = s.center - origin;
    const float t = std::clamp(Vector3::Dot(m, dir), 0.0f, length);
    const float r = Roomy(s.bound);
    return (m - dir * t).SqrMagnitude() > r * r;
}

// The point of the box nearest to p, in the box's own frame.
Vector3 ToBoxLocal(const WorldShape& box, Vector3 p) { return box.inverse * (p - box.center); }

bool PointInBox(const WorldShape& box, Vector3 p) {
    Vector3 l = ToBoxLocal(box, p);
    return std::abs(l.x) <= box.half.x && std::abs(l.y) <= box.half.y && std::abs(l.z) <= box.half.z;
}

bool SphereBox(const WorldShape& sphere, const WorldShape& box) {
    Vector3 l = ToBoxLocal(box, sphere.center);
    Vector3 nearest{std::clamp(l.x, -box.half.x, box.half.x), std::clamp(l.y, -box.half.y, box.half.y),
                    std::clamp(l.z, -box.half.z, box.half.z)};
    return (l - nearest).SqrMagnitude() <= sphere.radius * sphere.radius;
}

// Separating-axis test of two oriented boxes: the three face axes of each and the
// nine cross products of their edges.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    Vector3 axesA[3] = {Axis(a.rotation, 0), Axis(a.rotation, 1), Axis(a.rotation, 2)};
    Vector3 axesB[3] = {Axis(b.rotation, 0), Axis(b.rotation, 1), Axis(b.rotation, 2)};
    Vector3 t = b.center - a.center;
    auto separated = [&](Vector3 axis) {
        if (axis.SqrMagnitude() < 1e-10f) return false;  // parallel edges: covered by the face axes
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += Component(a.half, i) * std::abs(Vector3::Dot(axesA[i], axis));
            rb += Component(b.half, i) * std::abs(Vector3::Dot(axesB[i], axis));
        }
        return std::abs(Vector3::Dot(t, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i) {
        if (separated(axesA[i]) || separated(axesB[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separated(Vector3::Cross(axesA[i], axesB[j]))) return false;
        }
    }
    return true;
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
    using K = WorldShape::Kind;
    if (a.kind == K::Point && b.kind == K::Point) return false;
    if (b.kind == K::Point) return Overlap(b, a);
    switch (a.kind) {
        case K::Point:
            if (b.kind == K::Sphere) return (a.center - b.center).SqrMagnitude() <= b.radius * b.radius;
            return PointInBox(b, a.center);
        case K::Sphere:
            if (b.kind == K::Sphere) {
                float r = a.radius + b.radius;
                return (a.center - b.center).SqrMagnitude() <= r * r;
            }
            return SphereBox(a, b);
        case K::Box:
            if (b.kind == K::Sphere) return SphereBox(b, a);
            return BoxBox(a, b);
    }
    return false;
}

// Distance along a unit ray to the shape; 0 when the ray starts inside; <0 on a miss.
float RayDistance(const WorldShape& s, Vector3 origin, Vector3 dir) {
    if (s.kind == WorldShape::Kind::Sphere) {
        Vector3 m = origin - s.center;
        float b = Vector3::Dot(m, dir);
        float c = m.SqrMagnitude() - s.radius * s.radius;
        if (c <= 0.0f) return 0.0f;
        if (b > 0.0f) return -1.0f;
        float disc = b * b - c;
        if (disc < 0.0f) return -1.0f;
        return -b - std::sqrt(disc);
    }
    Vector3 o = ToBoxLocal(s, origin);
    Vector3 d = s.inverse * dir;
    float tMin = 0.0f;
    float tMax = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        float oi = Component(o, i), di = Component(d, i), hi = Component(s.half, i);
        if (std::abs(di) < 1e-8f) {
            if (oi < -hi || oi > hi) return -1.0f;
            continue;
        }
        float t1 = (-hi - oi) / di;
        float t2 = (hi - oi) / di;
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return -1.0f;
    }
    return tMin;
}

// Sends one trigger event to the enabled behaviours of `to`. Callbacks may
// change the scene, so the list is copied and both nodes are checked between calls.
void Send(NodeRef to, NodeRef other, bool enter) {
    Node* target = to.Get();
    if (target == nullptr || target->Destroyed()) return;
    // Nodes carry a handful of behaviours; those are copied without the heap.
    constexpr size_t Inline = 16;
    Behaviour* inlineList[Inline];
    std::vector<Behaviour*> longList;
    const auto& owned = target->Behaviours();
    Behaviour** list = inlineList;
    if (owned.size() > Inline) {
        longList.resize(owned.size());
        list = longList.data();
    }
    const size_t count = owned.size();
    for (size_t i = 0; i < count; ++i) list[i] = owned[i].get();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        Node* t = to.Get();
        Node* o = other.Get();
        if (t == nullptr || o == nullptr || t->Destroyed()) return;
        if (!b->Enabled()) continue;
        if (enter) {
            b->OnTriggerEnter(*o);
        } else {
            b->OnTriggerExit(*o);
        }
    }
}

// Membership by address only: a callback may have freed what a snapshot points to.
template <typename T>
bool Has(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

void SendBoth(NodeRef bodyNode, NodeRef triggerNode, bool enter) {
    Send(triggerNode, bodyNode, enter);
    Send(bodyNode, triggerNode, enter);
}

}  // namespace

Physics::Physics() : groundLayerId(NameTable::Intern(groundLayer)), wallLayerId(NameTable::Intern(wallLayer)) {}

void Physics::SetGroundLayer(std::string layer) {
    groundLayerId = NameTable::Intern(layer);
    groundLayer = std::move(layer);
    ++membership;
}

void Physics::SetWallLayer(std::string layer) {
    wallLayerId = NameTable::Intern(layer);
    wallLayer = std::move(layer);
    ++membership;
}

Physics::~Physics() {
    for (Collider* c : colliders) c->physics = nullptr;
    for (RigidBody* b : bodies) b->physics = nullptr;
}

void Physics::Register(Collider* collider) {
    if (collider == nullptr || collider->physics == this) return;
    Scene* scene = &collider->GetScene();
    // Null once colliders of two scenes are held, until none is.
    if (colliders.empty()) {
        colliderScene = scene;
    } else if (scene != colliderScene) {
        colliderScene = nullptr;
    }
    colliders.push_back(collider);
    collider->physics = this;
    ++membership;
}

void Physics::Register(RigidBody* body) {
    if (body == nullptr || body->physics == this) return;
    bodies.push_back(body);
    body->physics = this;
    ++membership;
}

void Physics::Unregister(Collider* collider) {
    if (collider == nullptr || collider->physics != this) return;
    std::erase(colliders, collider);
    if (colliders.empty()) colliderScene = nullptr;
    collider->physics = nullptr;
    ++membership;
    QueueExitsWhere([collider](const Pair& p) { return p.trigger == collider; });
}

void Physics::Unregister(RigidBody* body) {
    if (body == nullptr || body->physics != this) return;
    std::erase(bodies, body);
    body->physics = nullptr;
    body->grounded = false;
    ++membership;
    QueueExitsWhere([body](const Pair& p) { return p.body == body; });
}

void Physics::QueueExitsWhere(const std::function<bool(const Pair&)>& match) {
    for (auto it = overlapping.begin(); it != overlapping.end();) {
        if (!match(*it)) {
            ++it;
            continue;
        }
        Node* bodyNode = &it->body->GetNode();
        Node* triggerNode = &it->trigger->GetNode();
        pendingExits.push_back({bodyNode, triggerNode, NodeRef(bodyNode), NodeRef(triggerNode)});
        it = overlapping.erase(it);
    }
}

void Physics::Forget(const Collider* collider) {
    ++membership;
    std::erase(colliders, collider);
    if (colliders.empty()) colliderScene = nullptr;
    std::erase_if(overlapping, [collider](const Pair& p) { return p.trigger == collider; });
    const Node* node = &collider->GetNode();
    std::erase_if(pendingExits, [node](const PendingExit& e) { return e.triggerNode == node; });
}

void Physics::Forget(const RigidBody* body) {
    ++membership;
    std::erase(bodies, body);
    std::erase_if(overlapping, [body](const Pair& p) { return p.body == body; });
    const Node* node = &body->GetNode();
    std::erase_if(pendingExits, [node](const PendingExit& e) { return e.bodyNode == node; });
}

void Physics::DeliverExitsOf(const Node* node) { DeliverPendingExits(node); }

bool Physics::DeliverPendingExits(const Node* onlyFor) {
    std::vector<PendingExit> due;
    for (auto it = pendingExits.begin(); it != pendingExits.end();) {
        if (onlyFor == nullptr || it->bodyNode == onlyFor || it->triggerNode == onlyFor) {
            due.push_back(*it);
            it = pendingExits.erase(it);
        } else {
            ++it;
        }
    }
    for (const PendingExit& e : due) SendBoth(e.bodyRef, e.triggerRef, false);
    return !due.empty();
}

bool Physics::IsOverlapping(const RigidBody* body, const Collider* trigger) const {
    return std::any_of(overlapping.begin(), overlapping.end(),
                       [&](const Pair& p) { return p.body == body && p.trigger == trigger; });
}

RigidBody::ShapeStamp Physics::StampOf(const RigidBody& body, const Collider* source) {
    if (source == nullptr) return {nullptr, body.GetNode().WorldVersion()};
    source->World();
    return {source, source->refreshes};
}

uint8_t Physics::RoleOf(const Collider& c, NameId layer) const {
    if (c.isTrigger) return Trigger;
    return (layer == groundLayerId ? Ground : None) |
           (c.shape == Collider::Shape::Box && layer == wallLayerId ? WallBox : None);
}

void Physics::Sweep() {
    ++stepCount;
    // A collider that came or went shifts the others' order, which settles ties.
    bool solidChanged = membership != sweptMembership;
    bool rolesChanged = solidChanged;
    sweptMembership = membership;
    changedTriggers = 0;
    // No node moved or changed layer since the last sweep, which saw these very
    // colliders: a collider that kept its part then has the layer and the world
    // values it had, and only its own fields can have changed. Its node, a
    // pointer away, need not be looked at.
    const Scene* scene = colliderScene;
    const bool placed = !solidChanged && scene != nullptr && scene->TransformVersion() == sweptTransforms &&
                        scene->LayerVersion() == sweptLayers;
    if (scene != nullptr) {
        sweptTransforms = scene->TransformVersion();
        sweptLayers = scene->LayerVersion();
    }
    const auto note = [&](Collider* c, uint8_t role, uint64_t count) {
        if (role == c->sweptRole && count == c->sweptRefreshes) return;
        if (((role | c->sweptRole) & Solid) != 0) solidChanged = true;
        if (role != c->sweptRole) rolesChanged = true;
        if (role == Trigger) ++changedTriggers;
        c->sweptRole = role;
        c->sweptRefreshes = count;
        c->changedInStep = stepCount;
    };
    if (placed) {
        for (Collider* c : colliders) {
            const uint8_t role = RoleOf(*c, c->sweptLayer);
            if (role != None && (role != c->sweptRole || !c->SameBitsAs(c->worldFields))) c->World();
            note(c, role, role != None ? c->refreshes : 0);
        }
    } else {
        for (Collider* c : colliders) {
            c->sweptLayer = c->GetNode().LayerId();
            const uint8_t role = RoleOf(*c, c->sweptLayer);
            if (role != None) c->World();
            note(c, role, role != None ? c->refreshes : 0);
        }
    }
    if (solidChanged) ++solidEpoch;
    if (rolesChanged) {
        sweptTriggers.clear();
        for (Collider* c : colliders) {
            if (c->sweptRole == Trigger) sweptTriggers.push_back(c);
        }
    }
}

const Collider* Physics::ShapeSourceOf(const RigidBody& body) const {
    const uint64_t structure = body.GetScene().StructureVersion();
    if (body.sourceStructure != structure || body.sourceMembership != membership) {
        body.source = ShapeSource(body);
        body.sourceStructure = structure;
        body.sourceMembership = membership;
    }
    return body.source;
}

bool Physics::MoveBody(RigidBody& body, float dt, bool sweepFresh) {
    Node& node = body.GetNode();
    const Vector3 position = node.Position();
    if (body.useGravity) body.velocity.y -= gravity * dt;
    const RigidBody::ShapeStamp shape = StampOf(body, ShapeSourceOf(body));

    // Everything the move below reads, to the bit: the same inputs give the same
    // answer, so a body at rest costs a few comparisons.
    RigidBody::Move& last = body.lastMove;
    last.step = stepCount;
    if (sweepFresh && last.solidEpoch == solidEpoch && SameBits(last.position, position) &&
        SameBits(last.velocity, body.velocity) && SameBits(last.dt, dt) &&
        SameBits(last.groundOffset, body.groundOffset) && SameBits(last.stepHeight, stepHeight) &&
        last.shape == shape) {
        body.velocity = last.velocityAfter;
        body.grounded = last.grounded;
        if (last.moves) node.SetPosition(last.next);
        return last.moves;
    }
    last.solidEpoch = sweepFresh ? solidEpoch : 0;
    last.position = position;
    last.velocity = body.velocity;
    last.dt = dt;
    last.groundOffset = body.groundOffset;
    last.stepHeight = stepHeight;
    last.shape = shape;

    Vector3 next = position + body.velocity * dt;
    body.grounded = false;
    if (body.velocity.y <= 0.0f) {
        // Look for ground from a little above the feet down to where they end up,
        // so a fast fall cannot pass through a thin top.
        float feet = position.y - body.groundOffset;
        Vector3 origin{next.x, feet + stepHeight, next.z};
        float reach = stepHeight + (position.y - next.y) + 1e-4f;
        RaycastHit hit;
        if (Raycast(origin, Vector3::Down(), reach, groundLayerId, hit)) {
            next.y = hit.point.y + body.groundOffset;
            body.velocity.y = 0.0f;
            body.grounded = true;
        }
    }
    next = next + WallPush(body, next - position);
    const bool moves = !(next == position);
    if (moves) node.SetPosition(next);
    last.next = next;
    last.velocityAfter = body.velocity;
    last.moves = moves;
    last.grounded = body.grounded;
    return moves;
}

Vector3 Physics::WallPush(const RigidBody& body, Vector3 moved) const {
    WorldShape shape = ShapeOf(body, ShapeSourceOf(body));
    shape.center = shape.center + moved;
    const float radius = shape.kind == WorldShape::Kind::Sphere ? shape.radius : 0.0f;
    Vector3 push;
    for (Collider* c : colliders) {
        if (c->isTrigger || c->shape != Collider::Shape::Box || c->GetNode().LayerId() != wallLayerId) continue;
        if (&c->GetNode() == &body.GetNode()) continue;
        const WorldShape& box = ShapeOf(*c);
        // A push needs the centre within the radius of the box across the ground and
        // within it plus the radius up or down: inside the bound and twice the radius.
        const Vector3 at = shape.center + push;
        const float near = Roomy(box.bound + 2.0f * radius);
        if ((at - box.center).SqrMagnitude() > near * near) continue;
        Vector3 l = ToBoxLocal(box, at);
        if (std::abs(l.y) > box.half.y + radius) continue;  // over or under it
        // Walls stop bodies across the ground only: the push stays level.
        Vector3 nearest{std::clamp(l.x, -box.half.x, box.half.x), l.y, std::clamp(l.z, -box.half.z, box.half.z)};
        Vector3 out{l.x - nearest.x, 0.0f, l.z - nearest.z};
        float distance = out.Magnitude();
        Vector3 localPush;
        if (distance > 1e-5f) {
            if (distance >= radius) continue;
            localPush = out * ((radius - distance) / distance);
        } else {
            // The centre is inside: out through the nearer of the four sides.
            float dx = box.half.x - std::abs(l.x) + radius;
            float dz = box.half.z - std::abs(l.z) + radius;
            if (dx < dz) localPush = {l.x >= 0 ? dx : -dx, 0, 0};
            else localPush = {0, 0, l.z >= 0 ? dz : -dz};
        }
        Vector3 worldPush = box.rotation * localPush;
        worldPush.y = 0.0f;
        push = push + worldPush;
    }
    return push;
}

void Physics::Step(float dt) {
    Sweep();

    // Bodies move first, so the overlaps below see where they are this frame. No
    // game code runs while they do, so the list stays as it is. A body that moves
    // may carry a ground, a wall or a trigger: the sweep no longer tells what the
    // rest of the step will meet.
    bool moved = false;
    for (RigidBody* body : bodies) {
        if (body->isKinematic) continue;
        if (MoveBody(*body, dt, !moved)) moved = true;
    }

    // Leaves owed by volumes and bodies that went inactive since the last step.
    const bool delivered = !pendingExits.empty() && DeliverPendingExits(nullptr);

    // Compare this step's overlaps with the reported ones. The events go out once
    // all are compared; their callbacks may register, unregister or move things,
    // so each pair is checked again as it is reported. Working lists live in
    // members and keep their capacity: a steady step allocates nothing.
    // When nothing ran since the sweep, its triggers are the ones there are, and
    // a pair whose body and trigger both kept their shapes since a pass that also
    // ran so has the answer it had then: the one `overlapping` holds.
    const bool clean = !moved && !delivered && membership == sweptMembership;
    const bool reuse = clean && lastPassClean && membership == lastPassMembership;
    lastPassClean = clean;
    lastPassMembership = membership;
    if (!clean) {
        triggerSnapshot.clear();
        for (Collider* c : colliders) {
            if (c->isTrigger) triggerSnapshot.push_back(c);
        }
    }
    const std::vector<Collider*>& triggers = clean ? sweptTriggers : triggerSnapshot;

    stepExits.clear();
    stepEnters.clear();
    for (RigidBody* body : bodies) {
        // Nothing has run or moved since the body's move looked at its shape.
        const RigidBody::ShapeStamp stamp = clean && body->lastMove.step == stepCount
                                                ? body->lastMove.shape
                                                : StampOf(*body, ShapeSourceOf(*body));
        const Collider* source = stamp.source;
        // The same membership since the last pass began means this body was in it.
        const bool bodyKept = reuse && body->passShape == stamp;
        body->passShape = stamp;
        if (bodyKept && changedTriggers == 0) continue;
        WorldShape bodyShape = ShapeOf(*body, source);
        for (Collider* trigger : triggers) {
            if (bodyKept && trigger->changedInStep != stepCount) continue;
            if (&trigger->GetNode() == &body->GetNode()) continue;
            const WorldShape& volume = ShapeOf(*trigger);
            bool now = !FarApart(bodyShape, volume) && Overlap(bodyShape, volume);
            bool before = IsOverlapping(body, trigger);
            if (now && !before) stepEnters.push_back({body, trigger});
            if (!now && before) stepExits.push_back({body, trigger});
        }
    }

    for (const Pair& p : stepExits) {
        if (!IsOverlapping(p.body, p.trigger)) continue;  // already ended by a callback
        std::erase_if(overlapping, [&](const Pair& o) { return o.body == p.body && o.trigger == p.trigger; });
        SendBoth(NodeRef(&p.body->GetNode()), NodeRef(&p.trigger->GetNode()), false);
    }
    for (const Pair& p : stepEnters) {
        // A callback may have taken either side away meanwhile; then nothing is owed.
        if (!Has(bodies, p.body) || !Has(colliders, p.trigger) || IsOverlapping(p.body, p.trigger)) continue;
        overlapping.push_back(p);
        SendBoth(NodeRef(&p.body->GetNode()), NodeRef(&p.trigger->GetNode()), true);
    }
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, const std::string& layer,
                      RaycastHit& hit) const {
    // A layer no one ever named is on no node.
    const NameId id = NameTable::Find(layer);
    return id != NameId::None && Raycast(origin, direction, maxDistance, id, hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, NameId layer, RaycastHit& hit) const {
    Vector3 dir = direction.Normalized();
    if (dir.SqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return false;
    bool found = false;
    float best = maxDistance;
    for (Collider* c : colliders) {
        if (c->isTrigger || c->GetNode().LayerId() != layer) continue;
        const WorldShape& shape = ShapeOf(*c);
        if (RayPassesWide(shape, origin, dir, best)) continue;
        float d = RayDistance(shape, origin, dir);
        if (d < 0.0f || d > best) continue;
        if (found && d == best) continue;  // keep the first registered on a tie
        best = d;
        found = true;
        hit.collider = c;
        hit.distance = d;
        hit.point = origin + dir * d;
    }
    return found;
}

}  // namespace platform
