#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

namespace game {

// Hears the hero's animation events and plays his footsteps and the bicycle's
// sounds. Sits on the body that carries the animator.
class FootStep : public platform::Behaviour {
public:
    void FootAudio();
    void RingBike();
    void WheelBike();

    void Awake() override;

private:
    void OnAnimationEvent(const std::string& event);
};

}  // namespace game
