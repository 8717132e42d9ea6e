#include "platform/math/Random.h"

namespace platform {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(engine);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Drawn on a closed grid of 2^24 steps so both ends can come up.
    constexpr uint32_t Steps = 1u << 24;
    std::uniform_int_distribution<uint32_t> dist(0, Steps);
    float t = static_cast<float>(dist(engine)) / static_cast<float>(Steps);
    float v = minInclusive + (maxInclusive - minInclusive) * t;
    return v > maxInclusive ? maxInclusive : v;
}

Vector3 Random::InsideUnitSphere() {
    // Rejection sampling keeps the distribution uniform in volume.
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace platform
