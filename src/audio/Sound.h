#pragma once

#include "platform/audio/AudioClip.h"

#include <string>

namespace game {

// One named clip of the effects or music table. pitch and playAwake travel with
// the record; playing applies clip, volume and loop only.
class Sound {
public:
    std::string name;                        // the lookup name
    const platform::AudioClip* clip = nullptr;
    float volume = 0.0f;                     // 0..1
    float pitch = 0.0f;
    bool loop = false;
    bool playAwake = false;

    Sound() = default;
    Sound(std::string name, const platform::AudioClip* clip, bool loop);
};

}  // namespace game
