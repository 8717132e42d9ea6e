/*
 * Carries a behaviour's switches through to its scene: turning it on or off, running its routines,
 * and dropping out of the frame lists once an empty update has run. The switches set their flag
 * first, and the scene's Relist then works out list membership from the flags. Scene access needs
 * the pointers that Node::Attach fills in, so it cannot be used from a constructor.
 */
#include "platform/scene/Behaviour.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {

Clock& Behaviour::GetClock() const { return scene->GetClock(); }
Random& Behaviour::GetRandom() const { return scene->GetRandom(); }

void Behaviour::Update(float /*dt*/) {
    noUpdate = true;
    if (node != nullptr) node->GetScene().Relist(*this);
}

void Behaviour::LateUpdate(float /*dt*/) {
    noLateUpdate = true;
    if (node != nullptr) node->GetScene().Relist(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && node != nullptr && node->ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // On an inactive node only the flag changes; the scene calls OnEnable when the node becomes
    // active.
    if (node == nullptr || !node->ActiveInHierarchy()) return;
    // The frame lists follow at once, so a behaviour switched off in the middle of
    // an update is not called later in the same one.
    GetScene().Relist(*this);
    // Set before the call, so an OnEnable that disables its own behaviour still gets the matching
    // OnDisable.
    if (value && !notifiedEnabled) {
        notifiedEnabled = true;
        OnEnable();
    }
    if (value) {
        // Ignored for one that has already started or is queued, so toggling never runs Start
        // twice.
        GetScene().QueueStart(this);
    } else if (!value && notifiedEnabled) {
        notifiedEnabled = false;
        OnDisable();
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (node == nullptr || !node->ActiveInHierarchy() || node->Destroyed()) {
        Log::Warning("Routine not started: {} is inactive", node ? node->Name() : std::string("?"));
        return {};
    }
    return GetScene().Routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (handle) GetScene().Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() { GetScene().Routines().StopOwnedBy(this); }

bool Behaviour::IsRunning(RoutineHandle handle) const {
    return node != nullptr && GetScene().Routines().IsRunning(handle);
}

}  // namespace platform
