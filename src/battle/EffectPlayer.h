#pragma once

#include "platform/scene/Behaviour.h"

namespace game {

// Restarts a pooled effect's particles each time its pool hands it out: an effect
// copy is used again and again, and should play from the start every time.
class EffectPlayer : public platform::Behaviour {
public:
    void OnEnable() override;
};

}  // namespace game
