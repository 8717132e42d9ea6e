#include "audio/Sound.h"

namespace game {

// Volume and pitch at 1, so a record made in code plays at the clip's own level.
Sound::Sound(std::string soundName, const platform::AudioClip* soundClip, bool soundLoop)
    : name(std::move(soundName)), clip(soundClip), volume(1.0f), pitch(1.0f), loop(soundLoop) {}

}  // namespace game
