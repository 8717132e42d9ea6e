#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

struct dtCrowdAgent;

namespace platform {

class NavWorld;

// A walker on the navigation mesh, moved by the crowd. It registers with the
// scene's NavWorld while active and enabled, and joins the crowd where its node
// stands (at the world's next update, or at once when asked to move). Settings
// are applied to the crowd every update, so they may be changed at any time.
//
// Moving the node from code (a pool handing it out, a map change) places the
// agent there as a Warp does, keeping its destination; a destination or a stop
// asked for in the same frame already starts from the new place.
class NavAgent : public Behaviour {
public:
    // avoidanceQuality values
    static constexpr int NoAvoidance = 0;
    static constexpr int LowQuality = 1;
    static constexpr int MediumQuality = 2;
    static constexpr int HighQuality = 3;

    float speed = 3.5f;            // world units per second
    float acceleration = 8.0f;     // world units per second squared
    float angularSpeed = 360.0f;   // degrees per second its node turns toward its motion
    float radius = 0.5f;           // world units
    float height = 1.0f;           // world units
    int avoidanceQuality = 3;      // 0 none … 3 high
    // The agent stops (at once, no sliding) when its remaining path is this short,
    // world units. Detour alone would only slow down near the end.
    float stoppingDistance = 0.0f;
    bool updateRotation = true;

    // Walks to the walkable point nearest `target`. Setting the same destination
    // every frame is cheap, and one already within stoppingDistance in a straight
    // walkable line does not start the agent again. False (logged once until it
    // works again) when the agent is not on a mesh or no walkable point is near.
    bool SetDestination(Vector3 target);
    void ResetPath();
    // Places the agent at the nearest walkable point, dropping its path; it starts
    // from rest, exactly as when it first joined the crowd.
    bool Warp(Vector3 position);
    // A stopped agent stands still but keeps its destination; resuming walks on.
    void SetStopped(bool value);
    bool IsStopped() const { return stopped; }

    bool HasPath() const { return hasPath; }
    // The walkable point it is walking to (the requested one snapped to the mesh).
    Vector3 Destination() const { return destination; }
    // Along the path to the destination, world units; 0 without a path.
    float RemainingDistance() const;
    // Reached: the path is within stoppingDistance and the agent has stopped.
    bool HasArrived() const { return hasPath && arrived; }
    Vector3 Velocity() const { return velocity; }
    bool IsOnNavMesh() const { return crowdIndex >= 0; }

    ~NavAgent() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavWorld;
    NavWorld* world = nullptr;  // the world it is registered with
    int crowdIndex = -1;
    const dtCrowdAgent* crowdAgent = nullptr;  // the crowd's agent at crowdIndex
    bool hasPath = false;
    bool stopped = false;
    bool arrived = false;
    bool warned = false;        // a failure was logged; quiet until something works
    Vector3 destination;
    Vector3 velocity;
    float remaining = 0.0f;
    Vector3 placedAt;           // where the world last put the node
    Vector3 crowdAt{1e30f, 1e30f, 1e30f};  // the crowd's place it was put at
    Vector3 failedAt{1e30f, 1e30f, 1e30f};  // where joining the crowd last failed
    // The last destination asked for and the walkable point found for it.
    Vector3 askedTarget;
    Vector3 askedPoint;
    uint64_t askedRef = 0;
    uint64_t askedVersion = 0;  // the world's mesh it was found on; 0: none
    // The last straight-walk test from where the agent stood to its destination.
    struct StraightWalk {
        uint64_t version = 0;  // the world's mesh it was made on; 0: none
        uint64_t fromRef = 0;
        Vector3 from;
        Vector3 to;
        bool walkable = false;
    } straight;
};

}  // namespace platform
