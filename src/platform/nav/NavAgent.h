#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace platform {

// A walker on the navigation mesh, moved by the crowd. Settings are read when it
// is (re)added to the crowd and may be changed at any time.
class NavAgent : public Behaviour {
public:
    float speed = 3.5f;            // world units per second
    float acceleration = 8.0f;     // world units per second squared
    float angularSpeed = 360.0f;   // degrees per second its node turns toward its motion
    float radius = 0.5f;
    float height = 1.0f;
    int avoidanceQuality = 3;      // 0 none … 3 high
    float stoppingDistance = 0.0f; // stops this far from the destination
    bool updateRotation = true;

    bool SetDestination(Vector3 target);
    void ResetPath();
    // Places the agent at the nearest walkable point, dropping its path.
    bool Warp(Vector3 position);
    void SetStopped(bool value);
    bool IsStopped() const { return stopped; }

    bool HasPath() const { return hasPath; }
    Vector3 Destination() const { return destination; }
    float RemainingDistance() const;
    Vector3 Velocity() const { return velocity; }
    bool IsOnNavMesh() const { return crowdIndex >= 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavWorld;
    int crowdIndex = -1;
    bool hasPath = false;
    bool stopped = false;
    Vector3 destination;
    Vector3 velocity;
};

}  // namespace platform
