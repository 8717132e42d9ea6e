#pragma once

#include "platform/math/Vector3.h"

#include <cstdint>

namespace platform {

// A small, quick random source for looks that nothing else reads, such as
// particles: eight bytes of state and a handful of instructions a number
// (SplitMix64), where Random's engine carries 2.5 KB and does several times the
// work. Nothing that decides what happens in play may draw from it; that stays
// with Random, so a seeded run replays the same.
class FastRandom {
public:
    explicit FastRandom(uint64_t seed = 1) : state(seed) {}

    void Seed(uint64_t seed) { state = seed; }

    // The next 64 random bits.
    uint64_t Next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // A float in [minInclusive, maxInclusive]; minInclusive when the range is empty.
    float Range(float minInclusive, float maxInclusive) { return RangeFromBits(Next(), minInclusive, maxInclusive); }
    float Value() { return Range(0.0f, 1.0f); }  // [0, 1]

    // A uniformly distributed point inside (or on) the unit sphere.
    Vector3 InsideUnitSphere() {
        // Rejection keeps it uniform in volume; one draw gives all three coordinates,
        // so a point costs under two draws on average.
        for (;;) {
            uint64_t bits = Next();
            Vector3 p{Coordinate(bits), Coordinate(bits >> CoordinateBits), Coordinate(bits >> (2 * CoordinateBits))};
            if (p.SqrMagnitude() <= 1.0f) return p;
        }
    }

    // How Range turns 64 drawn bits into a float: the bits' top is scaled onto a
    // closed grid of 2^24 steps, so all zeros give the minimum and all ones the
    // maximum. The steps differ in weight by under one part in 30 000.
    static float RangeFromBits(uint64_t bits, float minInclusive, float maxInclusive) {
        if (maxInclusive <= minInclusive) return minInclusive;
        constexpr uint64_t Steps = 1ull << 24;
        // 39 bits times 2^24 + 1 still fits in 64 bits.
        uint64_t step = ((bits >> 25) * (Steps + 1)) >> 39;
        float t = static_cast<float>(step) * (1.0f / static_cast<float>(Steps));
        float v = minInclusive + (maxInclusive - minInclusive) * t;
        return v > maxInclusive ? maxInclusive : v;
    }

private:
    static constexpr int CoordinateBits = 21;
    static constexpr int32_t CoordinateMax = (1 << CoordinateBits) - 1;

    // The low 21 bits as one of the odd steps from -1 to 1, the same on both sides of 0.
    static float Coordinate(uint64_t bits) {
        int32_t c = static_cast<int32_t>(bits & static_cast<uint64_t>(CoordinateMax));
        return static_cast<float>(2 * c - CoordinateMax) * (1.0f / static_cast<float>(CoordinateMax));
    }

    uint64_t state;
};

}  // namespace platform
