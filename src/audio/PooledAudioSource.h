#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Behaviour.h"

namespace game {

// The extra effect voice handed out by the effects pool when every fixed source
// is busy. Its sound source is made once and reused with the pooled object.
class PooledAudioSource : public platform::Behaviour {
public:
    platform::AudioSource* source = nullptr;

    void Awake() override;
    // Back in the pool: silent.
    void OnDisable() override;
};

}  // namespace game
