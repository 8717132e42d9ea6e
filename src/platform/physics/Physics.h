#pragma once

#include "platform/math/Vector3.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

class Collider;
class Node;
class RigidBody;

struct RaycastHit {
    Vector3 point;
    float distance = 0.0f;
    Collider* collider = nullptr;
};

// Trigger volumes, moving bodies and ray tests. Colliders and bodies register
// themselves (through the scene's facility) while active.
//
// Step: bodies move by velocity (gravity pulls them down onto solid colliders of
// the "Ground" layer), then every (body, trigger) pair is tested for overlap, and
// each change is reported once: OnTriggerEnter / OnTriggerExit to the behaviours
// of both nodes. A body or volume that turns active while overlapping reports an
// enter at the next step; one that turns inactive reports the exit.
class Physics {
public:
    float gravity = 9.81f;            // world units per second squared
    std::string groundLayer = "Ground";

    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void Register(RigidBody* body);
    void Unregister(RigidBody* body);

    void Step(float dt);

    // The first solid collider of `layer` along the ray within maxDistance.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, const std::string& layer,
                 RaycastHit& hit) const;

private:
    std::vector<Collider*> colliders;
    std::vector<RigidBody*> bodies;
    std::vector<std::pair<RigidBody*, Collider*>> overlapping;
};

}  // namespace platform
