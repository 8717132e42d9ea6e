/*
 * Pulls an effect's live particles onto a target node by rewriting their positions each frame,
 * after the system has moved them.
 */
#include "ui/ParticleToTarget.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace game {

void ParticleToTarget::Awake() {
    if (system == nullptr) system = GetNode().GetComponent<platform::ParticleSystem>();
}

void ParticleToTarget::Start() {
    if (system == nullptr) {
        SetEnabled(false);
        return;
    }
    system->Play();
}

void ParticleToTarget::LateUpdate(float /*dt*/) {
    if (system == nullptr || Target == nullptr) return;
    auto& particles = system->Particles();
    count = std::min(static_cast<int>(particles.size()), MaxParticles);
    const platform::Vector3 target = Target->Position();
    for (int i = 0; i < count; ++i) {
        platform::Particle& p = particles[static_cast<size_t>(i)];
        // Share of life left: 0.5 s of 2 s gives 0.25, leaving a quarter of the distance; a zero
        // lifetime gives 0, right on the target.
        const float f = p.startLifetime > 0.0f ? p.remainingLifetime / p.startLifetime : 0.0f;
        const platform::Vector3 world = system->WorldPosition(p);
        p.position = system->FromWorld(target + (world - target) * f);
    }
}

}  // namespace game
