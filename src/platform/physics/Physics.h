#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/NameTable.h"
#include "platform/scene/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Collider;
class Node;

struct RaycastHit {
    Vector3 point;
    float distance = 0.0f;
    Collider* collider = nullptr;
};

// Trigger volumes, moving bodies and ray tests. Colliders and bodies register
// themselves (through the scene's facility) while active.
//
// Step: bodies move by velocity (gravity pulls them down onto solid colliders of
// the ground layer), then every (body, trigger) pair is tested for overlap, and
// each change is reported once: OnTriggerEnter / OnTriggerExit to the enabled
// behaviours of both nodes, exits before enters. A body or volume that turns
// active while overlapping reports an enter at the next step. One that turns
// inactive reports the exit at the next step; one that is destroyed reports it
// as it goes (its node is still whole then), so the other side always hears it.
class Physics {
public:
    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    float gravity = 9.81f;            // world units per second squared
    // Bodies rest on solid colliders of this layer ("Ground").
    const std::string& GroundLayer() const { return groundLayer; }
    void SetGroundLayer(std::string layer);
    // A body whose feet are at most this far below a ground top is put back on it
    // (uneven ground, a box that is a little higher). World units.
    float stepHeight = 0.5f;
    // Solid boxes of this layer ("Wall") are walls: a moving body is pushed back out
    // of them across the ground (its own collider's shape against the box, seen from above).
    const std::string& WallLayer() const { return wallLayer; }
    void SetWallLayer(std::string layer);

    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void Register(RigidBody* body);
    void Unregister(RigidBody* body);

    void Step(float dt);

    // The nearest solid collider of `layer` along the ray within maxDistance. A
    // ray that starts inside a collider hits it at distance 0, so a ground probe
    // standing exactly on (or a hair inside) the ground still finds it.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, const std::string& layer,
                 RaycastHit& hit) const;
    // The same by the layer's number (NameTable), for a caller that probes every frame.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, NameId layer, RaycastHit& hit) const;

    // Whether a body and a trigger are currently inside each other (as reported).
    bool IsOverlapping(const RigidBody* body, const Collider* trigger) const;

    // Called by colliders and bodies as their node goes: delivers the exits still
    // owed for `node` while it exists.
    void DeliverExitsOf(const Node* node);
    // Drops every reference to a component that is freed without OnDestroy (the
    // scene going down); no events.
    void Forget(const Collider* collider);
    void Forget(const RigidBody* body);

private:
    struct Pair {
        RigidBody* body;
        Collider* trigger;
    };
    struct PendingExit {
        const Node* bodyNode;
        const Node* triggerNode;
        NodeRef bodyRef;
        NodeRef triggerRef;
    };

    // The parts a collider plays in a step, as bits: a trigger is only ever that;
    // a solid one may be ground, a wall (a box of the wall layer), both or neither.
    enum Role : uint8_t { None = 0, Trigger = 1, Ground = 2, WallBox = 4, Solid = Ground | WallBox };
    uint8_t RoleOf(const Collider& c, NameId layer) const;
    // Looks at every collider once, before the bodies move: notes which changed
    // since the last sweep (the step they changed in; a new solid epoch when a
    // ground or a wall did) and gathers the triggers.
    void Sweep();

    // Moves the body, or gives it the last full move's answer when every input is
    // the same to the bit and `sweepFresh` (no body moved since the sweep). Whether
    // the node was moved.
    bool MoveBody(RigidBody& body, float dt, bool sweepFresh);
    // ShapeSource kept in the body until the scene's structure or the membership changes.
    const Collider* ShapeSourceOf(const RigidBody& body) const;
    static RigidBody::ShapeStamp StampOf(const RigidBody& body, const Collider* source);
    // How far a body that moved by `moved` must go back out of the walls it stands in.
    Vector3 WallPush(const RigidBody& body, Vector3 moved) const;
    void QueueExitsWhere(const std::function<bool(const Pair&)>& match);
    // Whether anything was delivered (callbacks ran).
    bool DeliverPendingExits(const Node* onlyFor);

    std::vector<Collider*> colliders;
    std::vector<RigidBody*> bodies;
    std::vector<Pair> overlapping;
    std::vector<PendingExit> pendingExits;

    // Bumped whenever a collider or body registers or goes, or the ground or wall
    // layer changes: what was kept from before such a change is not reused.
    uint64_t membership = 1;
    uint64_t sweptMembership = 0;
    // The scene every registered collider is in (null when none is, or they are in
    // more than one), and its transform and layer versions as the last sweep saw
    // them: while they stand, no collider's node has moved or changed layer.
    Scene* colliderScene = nullptr;
    uint64_t sweptTransforms = 0;
    uint64_t sweptLayers = 0;
    uint64_t stepCount = 0;     // sweeps, one per step
    uint64_t solidEpoch = 1;    // bumped by a sweep that saw a ground or a wall change
    size_t changedTriggers = 0; // in this step's sweep
    // The last overlap pass ran on the sweep's view (nothing moved in between) and
    // the membership it started from.
    bool lastPassClean = false;
    uint64_t lastPassMembership = 0;

    std::string groundLayer = "Ground";
    NameId groundLayerId;
    std::string wallLayer = "Wall";
    NameId wallLayerId;

    // Step's working lists, kept between steps for their capacity.
    std::vector<Collider*> triggerSnapshot;
    std::vector<Collider*> sweptTriggers;  // the triggers as the last sweep saw them, in order
    std::vector<Pair> stepExits;
    std::vector<Pair> stepEnters;
};

}  // namespace platform
