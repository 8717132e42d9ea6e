#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/UpdateGroup.h"

#include <cstdint>

namespace platform {

class Node;
class Scene;
class Clock;
class Random;

// A component of a scene object. Lives as long as its node; the node owns it.
//
// Lifecycle: Awake when added; OnEnable each time it becomes active and enabled;
// Start once, before its first Update; Update/LateUpdate every frame while active
// and enabled; OnDisable when it stops being so; OnDestroy when its node goes.
//
// The scene keeps lists of the behaviours it calls each frame. One that does not
// override Update (or LateUpdate) is dropped from that list the first time the
// empty one here runs, so an override must not call these base versions.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    Node& GetNode() const { return *node; }
    // Inline: behaviours ask for their scene every frame.
    Scene& GetScene() const { return *scene; }
    Clock& GetClock() const;
    Random& GetRandom() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    virtual UpdateGroup Group() const { return UpdateGroup::World; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float dt);
    virtual void LateUpdate(float dt);
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Trigger volumes report bodies entering and leaving them (to the behaviours of
    // both the volume's node and the body's node).
    virtual void OnTriggerEnter(Node& /*other*/) {}
    virtual void OnTriggerExit(Node& /*other*/) {}

    // Runs the routine now up to its first wait. It stops for good when this
    // behaviour's node is deactivated or destroyed. Starting on an inactive node
    // does nothing and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

protected:
    Behaviour() = default;

private:
    friend class Node;
    friend class Scene;
    Node* node = nullptr;
    Scene* scene = nullptr;  // its node's: a node never changes scene
    bool enabled = true;
    bool started = false;
    bool queuedStart = false;      // on the scene's list of behaviours waiting to start
    bool awake = false;
    bool notifiedEnabled = false;  // OnEnable was called without a matching OnDisable
    // The scene's frame lists: the place in them, which ones hold it, and which
    // it never needs (its Update or LateUpdate is the empty one).
    uint64_t order = 0;
    int groupIndex = 0;
    bool inUpdates = false;
    bool inLateUpdates = false;
    bool noUpdate = false;
    bool noLateUpdate = false;
    bool retired = false;  // its node has left the scene
};

}  // namespace platform
