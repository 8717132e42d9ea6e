#pragma once

#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Mono samples in [-1, 1]. Clips are made in code at start (no binary assets).
//
// A clip can be known by name before its samples exist (they are being made on
// another thread, see Audio::AddClipMadeLater): until Ready() nothing may read
// `samples` or `sampleRate`; the thread making them fills both and then marks the
// clip ready, and never touches it again.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    AudioClip() = default;
    AudioClip(std::string clipName, int rate, std::vector<float> clipSamples)
        : name(std::move(clipName)), sampleRate(rate), samples(std::move(clipSamples)) {}
    AudioClip(const AudioClip& other)
        : name(other.name), sampleRate(other.sampleRate), samples(other.samples), ready(other.Ready()) {}
    AudioClip(AudioClip&& other) noexcept
        : name(std::move(other.name)), sampleRate(other.sampleRate), samples(std::move(other.samples)),
          ready(other.Ready()) {}
    AudioClip& operator=(const AudioClip& other) {
        name = other.name;
        sampleRate = other.sampleRate;
        samples = other.samples;
        ready.store(other.Ready(), std::memory_order_release);
        return *this;
    }
    AudioClip& operator=(AudioClip&& other) noexcept {
        name = std::move(other.name);
        sampleRate = other.sampleRate;
        samples = std::move(other.samples);
        ready.store(other.Ready(), std::memory_order_release);
        return *this;
    }

    bool Ready() const { return ready.load(std::memory_order_acquire); }
    // 0 while the samples are still being made.
    float Length() const {
        return Ready() && sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
    }

private:
    friend class Audio;
    std::atomic<bool> ready{true};
};

}  // namespace platform
