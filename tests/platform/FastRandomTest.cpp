/*
 * Checks that the random generator repeats its sequence for a seed, keeps float ranges closed at
 * both ends and spreads its draws evenly. Range ends are tested by feeding extreme bit patterns
 * straight to the conversion, since drawing them by chance is hopeless. The statistical checks use
 * fixed seeds, so a pass or failure repeats from run to run.
 */
#include "platform/math/FastRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>

using namespace platform;

namespace {

TEST(FastRandom, SameSeedSameSequenceAndSeedingRestarts) {
    FastRandom a(77), b(77), other(78);
    uint64_t first = 0;
    int same = 0;
    for (int i = 0; i < 1000; ++i) {
        uint64_t n = a.Next();
        if (i == 0) first = n;
        ASSERT_EQ(n, b.Next()) << "draw " << i;
        // Counts matches at the same position only.
        same += n == other.Next() ? 1 : 0;
    }
    EXPECT_EQ(same, 0) << "a neighbouring seed runs a sequence of its own";
    a.Seed(77);
    EXPECT_EQ(a.Next(), first);
}

TEST(FastRandom, RangeStaysInsideAndReachesBothEnds) {
    // The drawn bits' extremes are the range's ends, exactly.
    struct Case { float min, max; };
    for (Case c : {Case{0.0f, 1.0f}, Case{-1.0f, 1.0f}, Case{0.2f, 0.4f}, Case{2.0f, 4.0f}, Case{-180.0f, 180.0f}}) {
        EXPECT_EQ(FastRandom::RangeFromBits(0, c.min, c.max), c.min) << c.min << ".." << c.max;
        EXPECT_EQ(FastRandom::RangeFromBits(~uint64_t{0}, c.min, c.max), c.max) << c.min << ".." << c.max;
    }
    EXPECT_EQ(FastRandom::RangeFromBits(~uint64_t{0}, 3.0f, 3.0f), 3.0f);
    EXPECT_EQ(FastRandom::RangeFromBits(~uint64_t{0}, 3.0f, 1.0f), 3.0f) << "an empty range gives its minimum";

    // On a grid of three floats (2^24, +2, +4) every draw lands on one of them,
    // and both ends come up.
    FastRandom random(5);
    // From 2^24 upward neighbouring floats are 2 apart, so nothing else fits between these ends.
    const float low = 16777216.0f, high = 16777220.0f;
    std::set<float> seen;
    for (int i = 0; i < 2000; ++i) {
        float v = random.Range(low, high);
        ASSERT_GE(v, low);
        ASSERT_LE(v, high);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<float>{low, low + 2.0f, high}));
}

TEST(FastRandom, DrawsSpreadEvenly) {
    FastRandom random(1);
    constexpr int Draws = 64000, Bins = 16;
    std::array<int, Bins> values{}, octants{};
    std::array<int, 4> shells{};  // by radius³, which is even for points even in volume
    for (int i = 0; i < Draws; ++i) {
        float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // Value may return exactly 1, which would give bin 16, one past the end; the min folds it
        // into bin 15.
        ++values[std::min(Bins - 1, static_cast<int>(v * Bins))];

        Vector3 p = random.InsideUnitSphere();
        float r2 = p.SqrMagnitude();
        ASSERT_LE(r2, 1.0f);
        // Each negative axis sets one bit: x and z negative give 1 + 4 = 5.
        ++octants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0) + (p.z < 0 ? 4 : 0)];
        // Radius 0.5 gives r2 = 0.25 and a cube of 0.125, times 4 is 0.5, so shell 0; radius 1
        // gives 4 and is held to 3.
        ++shells[std::min(3, static_cast<int>(r2 * std::sqrt(r2) * 4))];
    }
    // Several standard deviations wide, so only a real skew trips them.
    for (int n : values) EXPECT_NEAR(n, Draws / Bins, 250);
    // About 8000 are expected per octant with a deviation near 84, so 350 is roughly four
    // deviations.
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(octants[i], Draws / 8, 350) << "octant " << i;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(shells[i], Draws / 4, 450) << "shell " << i;
}

}  // namespace
