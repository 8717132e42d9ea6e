#pragma once

#include "platform/math/Vector3.h"

#include <cstdint>
#include <random>

namespace platform {

// The game's one source of randomness. Seeded once, so a run can be replayed.
class Random {
public:
    explicit Random(uint64_t seed = 1) : engine(seed) {}

    void Seed(uint64_t seed) { engine.seed(seed); }

    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }  // [0, 1]
    // A uniformly distributed point inside (or on) the unit sphere.
    Vector3 InsideUnitSphere();

private:
    std::mt19937_64 engine;
};

}  // namespace platform
