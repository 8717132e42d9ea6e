#pragma once

#include <string>
#include <vector>

namespace platform {

// Mono samples in [-1, 1]. Clips are made in code at start (no binary assets).
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    float Length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

}  // namespace platform
