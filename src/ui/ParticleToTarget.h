#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class Node;
class ParticleSystem;
}  // namespace platform

namespace game {

// Draws the particles of an effect together onto a target point over their
// lives: each frame a particle is moved toward the target by the share of its
// life it has used, so the particles gather on the target as they die out.
class ParticleToTarget : public platform::Behaviour {
public:
    static constexpr int MaxParticles = 1000;  // read per frame

    platform::Node* Target = nullptr;  // set on the effect template
    platform::ParticleSystem* system = nullptr;  // the one on this node when not set

    int Count() const { return count; }

    void Awake() override;
    void Start() override;
    // After the system has moved its particles this frame.
    void LateUpdate(float dt) override;

private:
    int count = 0;
};

}  // namespace game
