/*
 * Checks the frame-time statistics: a histogram that answers percentiles to within one step, and a
 * collector that keeps simulation, render and summed times apart. Frames are fed in by hand, so
 * the expected counts, percentiles and maxima can be worked out on paper. The maximum is kept
 * exactly, while percentiles may be rounded up.
 */
#include "platform/time/FrameStats.h"
#include "platform/time/FrameTimes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using platform::FrameStats;
using platform::FrameTimes;

namespace {

// The histogram answers to within one step above the exact nearest-rank value.
void ExpectNear(double got, double exact, const std::string& what) {
    EXPECT_GE(got, exact - 1e-9) << what;
    EXPECT_LE(got, exact + FrameTimes::Step + 1e-9) << what;
}

}  // namespace

TEST(FrameTimes, PercentilesAreNearestRankOverTheWholeRun) {
    struct Case {
        const char* name;
        std::vector<double> frames;
        double p50, p99, max;
    };
    std::vector<double> hundred, onePercent, moreThanOnePercent;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);  // 100..1 ms: the order they come in does not matter
    for (int i = 0; i < 1000; ++i) onePercent.push_back(i % 100 == 7 ? 40.0 : 5.0);         // 10 slow in 1000
    for (int i = 0; i < 1000; ++i) moreThanOnePercent.push_back(i % 90 == 7 ? 40.0 : 5.0);  // 12 slow in 1000
    // Nearest rank takes the value at position ceil(p * n) in sorted order. For p99 of 1000 frames
    // that is 990: ten slow frames leave 990 usual ones, so it is still 5, while twelve leave 988
    // and it becomes 40. For four frames it is ceil(3.96) = 4, the longest.
    const std::vector<Case> cases = {
        {"one frame", {3.25}, 3.25, 3.25, 3.25},
        {"1 to 100", hundred, 50, 99, 100},
        {"1% slow frames: p99 is still the usual frame", onePercent, 5, 5, 40},
        {"over 1% slow frames: p99 shows them", moreThanOnePercent, 5, 40, 40},
        {"past the histogram: p99 and max are the exact longest", {1, 1, 1, 400.5}, 1, 400.5, 400.5},
        {"a clock stepping back counts as no time", {-2, 2}, 0, 2, 2},
    };
    for (const Case& c : cases) {
        FrameTimes t;
        for (double f : c.frames) t.Add(f);
        EXPECT_EQ(t.Count(), c.frames.size()) << c.name;
        ExpectNear(t.Percentile(0.5), c.p50, std::string(c.name) + " p50");
        ExpectNear(t.Percentile(0.99), c.p99, std::string(c.name) + " p99");
        EXPECT_DOUBLE_EQ(t.Max(), c.max) << c.name;
        // Rounding up to a step must not carry p99 past the exact maximum.
        EXPECT_LE(t.Percentile(0.99), t.Max()) << c.name;
    }
}

TEST(FrameTimes, NoFramesAndClearGiveZero) {
    FrameTimes t;
    EXPECT_EQ(t.Percentile(0.99), 0.0);
    t.Add(7);
    // NaN is counted as a frame but must not disturb the maximum.
    t.Add(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(t.Count(), 2u);
    EXPECT_DOUBLE_EQ(t.Max(), 7.0);
    t.Clear();
    EXPECT_EQ(t.Count(), 0u);
    EXPECT_EQ(t.Max(), 0.0);
    EXPECT_EQ(t.Percentile(0.5), 0.0);
}

TEST(FrameStats, DrawnFramesWithoutAStepStayOutOfTheSum) {
    FrameStats stats;
    stats.AddStep(2);
    stats.AddStep(3);
    // The 5 is the time of both steps together, 2 + 3; it goes into the sum 5 + 4 = 9 but is not
    // counted as a third step.
    stats.AddDrawn(5, 4);  // two steps, then a frame drawn
    stats.AddDrawn(0, 1);  // drawn again with nothing new
    EXPECT_EQ(stats.Simulation().Count(), 2u);
    EXPECT_EQ(stats.Render().Count(), 2u);
    ASSERT_EQ(stats.Both().Count(), 1u);
    EXPECT_DOUBLE_EQ(stats.Both().Max(), 9.0);

    const std::string report = stats.Report();
    for (const char* row : {"simulation (per step)", "render (per drawn frame)", "simulation + render", "p99"})
        EXPECT_NE(report.find(row), std::string::npos) << row << " in\n" << report;
}

TEST(FrameStats, RecentFramesRunNewestFirstAndForgetTheOldest) {
    FrameStats stats;
    // Render times run from 0 to Recent + 4, so index 0 holds Recent + 4 and the last index,
    // Recent - 1, holds 5.
    const size_t total = FrameStats::Recent + 5;
    for (size_t i = 0; i < total; ++i) stats.AddDrawn(1, static_cast<double>(i));
    ASSERT_EQ(stats.RecentCount(), FrameStats::Recent);
    EXPECT_FLOAT_EQ(stats.RecentFrame(0).render, static_cast<float>(total - 1));
    EXPECT_FLOAT_EQ(stats.RecentFrame(1).render, static_cast<float>(total - 2));
    EXPECT_FLOAT_EQ(stats.RecentFrame(FrameStats::Recent - 1).render, 5.0f);  // 0..4 are gone
}
