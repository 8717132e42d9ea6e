/*
 * Plays one clip as a voice by moving a fractional position through its samples. Advance only
 * moves that position by elapsed time, while MixInto also adds the interpolated sound to a buffer.
 * Both change the same position, so driving a source through both would run it too fast.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

namespace platform {

void AudioSource::Play() {
    position = 0.0;
    // A clip still being made plays once it is in, from its start.
    playing = clip != nullptr && (!clip->Ready() || !clip->samples.empty());
    paused = false;
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    // Replaces the source's own clip, volume and loop setting for good; pitch and mute stay as
    // they were.
    clip = oneShot;
    volume = volumeScale;
    loop = false;
    Play();
}

void AudioSource::Pause() {
    if (playing) paused = true;
}

void AudioSource::UnPause() { paused = false; }

void AudioSource::Stop() {
    playing = false;
    paused = false;
    position = 0.0;
}

float AudioSource::Time() const {
    if (clip == nullptr || !clip->Ready() || clip->sampleRate <= 0) return 0.0f;
    return static_cast<float>(position / clip->sampleRate);
}

void AudioSource::Advance(float seconds) {
    if (!IsPlaying() || clip == nullptr || !clip->Ready()) return;
    const double length = static_cast<double>(clip->samples.size());
    // Position counts clip samples: 0.5 s of a 44100 Hz clip at pitch 2 moves it by 44100.
    position += static_cast<double>(seconds) * clip->sampleRate * pitch;
    if (position >= length) {
        if (loop && length > 0) {
            position = std::fmod(position, length);
        } else {
            Stop();
        }
    }
}

void AudioSource::MixInto(float* out, int frames, int rate, float masterVolume) {
    if (!IsPlaying() || clip == nullptr || !clip->Ready() || rate <= 0) return;
    const auto& samples = clip->samples;
    if (samples.empty()) {  // a clip that could not be made
        Stop();
        return;
    }
    const double length = static_cast<double>(samples.size());
    // A 22050 Hz clip on a 44100 Hz device at pitch 1 moves half a sample per frame.
    const double stepPerFrame = static_cast<double>(clip->sampleRate) / rate * pitch;
    // A muted source still runs through the loop, so it keeps its place.
    const float gain = mute ? 0.0f : volume * masterVolume;
    for (int i = 0; i < frames; ++i) {
        if (position >= length) {
            if (!loop) {
                Stop();
                return;
            }
            position = std::fmod(position, length);
        }
        size_t index = static_cast<size_t>(position);
        // Linear interpolation keeps pitched-up short clips from buzzing.
        float a = samples[index];
        float b = index + 1 < samples.size() ? samples[index + 1] : (loop ? samples[0] : 0.0f);
        float t = static_cast<float>(position - static_cast<double>(index));
        out[i] += (a + (b - a) * t) * gain;
        position += stepPerFrame;
    }
}

}  // namespace platform
