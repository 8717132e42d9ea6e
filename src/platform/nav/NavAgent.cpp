/*
 * Forwards movement calls to the NavWorld the agent is registered with, which does the crowd work.
 * Register sets `world` and Unregister clears it; while it is null, calls fail or change just the
 * agent's own fields.
 */
#include "platform/nav/NavAgent.h"

#include "platform/log/Log.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {

bool NavAgent::SetDestination(Vector3 target) {
    if (world == nullptr) {
        if (!warned) {
            warned = true;
            Log::Warning("NavAgent {}: cannot walk while inactive or without a navigation world", GetNode().Name());
        }
        return false;
    }
    return world->RequestDestination(*this, target);
}

void NavAgent::ResetPath() {
    if (world != nullptr) {
        world->ResetPath(*this);
        return;
    }
    hasPath = false;
    arrived = false;
}

bool NavAgent::Warp(Vector3 position) {
    if (world == nullptr) return false;
    return world->Warp(*this, position);
}

void NavAgent::SetStopped(bool value) {
    if (world != nullptr) {
        world->SetStopped(*this, value);
        return;
    }
    // Register leaves this flag alone, so a stop set while inactive still holds after joining.
    stopped = value;
}

float NavAgent::RemainingDistance() const { return hasPath ? remaining : 0.0f; }

NavAgent::~NavAgent() {
    // The world keeps raw pointers to its agents, so one still registered must be removed before
    // its memory goes.
    if (world != nullptr) world->Unregister(this);
}

void NavAgent::OnEnable() {
    if (NavWorld* w = GetScene().GetFacility<NavWorld>()) w->Register(this);
}

void NavAgent::OnDisable() {
    if (world != nullptr) world->Unregister(this);
}

void NavAgent::OnDestroy() {
    if (world != nullptr) world->Unregister(this);
}

}  // namespace platform
