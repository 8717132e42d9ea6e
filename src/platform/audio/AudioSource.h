#pragma once

#include "platform/audio/AudioClip.h"

namespace platform {

// One voice: a clip with volume, pitch and loop, played, paused and stopped. The
// headless backend advances it by game time; the desktop device mixes it.
class AudioSource {
public:
    const AudioClip* clip = nullptr;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback rate
    bool loop = false;
    bool mute = false;

    void Play();          // from the start
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }
    float Time() const;   // seconds into the clip

    // Moves the play position by `seconds` of playback; stops at the end unless looping.
    void Advance(float seconds);
    // Adds `frames` samples of this source into `out` (mono, at `rate`), advancing it.
    void MixInto(float* out, int frames, int rate, float masterVolume);

private:
    double position = 0.0;  // in samples of the clip
    bool playing = false;
    bool paused = false;
};

}  // namespace platform
