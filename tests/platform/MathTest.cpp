/*
 * Checks the math helpers against values worked out by hand: angle wrapping, damped movement,
 * stepping and clamping, rotations and the random generator. Angles are in degrees, and rotations
 * are judged mostly by where they send the forward and up axes. The velocity passed to the damping
 * functions is updated in place and carries over from one call to the next.
 */
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace platform;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The result lies in (-180, 180], so a half turn is +180 from either side. 350 to 10 is -340, and
// adding 360 gives 20.
TEST(Math, DeltaAngleWrapsIntoHalfOpenHalfTurn) {
    struct Case { float from, to, expected; };
    for (Case c : {Case{0, 90, 90}, Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180}, Case{0, -180, 180},
                   Case{180, 0, 180}, Case{0, 540, 180}, Case{-90, 90, 180}}) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.from, c.to), c.expected) << c.from << " -> " << c.to;
    }
}

TEST(Math, SmoothDampAngleTakesTheShortWayAndNeverOvershoots) {
    float velocity = 0.0f;
    float yaw = 350.0f;
    // Target 10 degrees is 20 degrees ahead, not 340 back.
    float next = Mathf::SmoothDampAngle(yaw, 10.0f, velocity, 0.1f, 1.0f / 60.0f);
    EXPECT_GT(next, 350.0f);
    EXPECT_GT(velocity, 0.0f);
    for (int i = 0; i < 600; ++i) {
        next = Mathf::SmoothDampAngle(next, 10.0f, velocity, 0.1f, 1.0f / 60.0f);
        // The result is not wrapped back to 0..360: coming from 350, the target 10 is reached as
        // 370, which keeps the next call's start continuous.
        EXPECT_LE(next, 370.0f + 1e-3f) << "overshot the target at step " << i;
    }
    EXPECT_NEAR(next, 370.0f, 1e-3f);

    // One huge step would jump past the target: it lands exactly on it instead.
    velocity = 500.0f;
    // By the formula in the next test, omega is 40 and the unclamped result 1 + 459 / 15849, about
    // 1.03, past the target of 1; the velocity is then dropped too.
    float clamped = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.05f, 1.0f);
    EXPECT_EQ(clamped, 1.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Math, SmoothDampMatchesTheWrittenFormula) {
    float c = 0.0f, g = 90.0f, v = 0.0f, T = 0.12f, t = 1.0f / 60.0f;
    float omega = 2.0f / T, x = omega * t;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float k = (v + omega * (c - g)) * t;
    // Both expectations are worked out before the call, which overwrites v. Here x is about 0.278,
    // e 0.758 and k -25, giving about 2.87 for the position and 315.7 for the velocity.
    float expectedV = (v - omega * k) * e;
    float expected = g + ((c - g) + k) * e;
    float got = Mathf::SmoothDamp(c, g, v, T, t);
    EXPECT_FLOAT_EQ(got, expected);
    EXPECT_FLOAT_EQ(v, expectedV);
}

TEST(Math, MoveTowardsLerpAndClamp) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 2.5f), {1.5f, 2.0f, 0});
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 6.0f), (Vector3{3, 4, 0}));
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
}

TEST(Math, QuaternionEulerLookRotationAndSlerp) {
    // Yaw 90 turns forward (+z) to +x; pitch 90 turns forward down (-y).
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), {1, 0, 0});
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), {0, -1, 0});
    ExpectNear(Quaternion::Euler(30, 45, 10).EulerAngles(), {30, 45, 10}, 1e-2f);

    Quaternion look = Quaternion::LookRotation({-1, 0, 0});
    ExpectNear(look * Vector3::Forward(), {-1, 0, 0});
    ExpectNear(look * Vector3::Up(), {0, 1, 0});
    EXPECT_NEAR(look.EulerAngles().y, 270.0f, 1e-2f);
    // Straight up is parallel to the usual up axis, which leaves the roll open, so only forward is
    // checked.
    ExpectNear(Quaternion::LookRotation({0, 1, 0}) * Vector3::Forward(), {0, 1, 0});

    // Level directions take a shortcut; it must give the turn about the vertical
    // the full frame gives, on both sides of the branch at 120 degrees off forward.
    for (float yaw : {0.0f, 45.0f, 90.0f, 119.0f, 121.0f, 180.0f, 200.0f, 270.0f, 359.0f}) {
        const Vector3 way{3.0f * std::sin(yaw * Mathf::Deg2Rad), 0.0f, 3.0f * std::cos(yaw * Mathf::Deg2Rad)};
        const Quaternion level = Quaternion::LookRotation(way);
        ExpectNear(level * Vector3::Forward(), way.Normalized());
        ExpectNear(level * Vector3::Up(), {0, 1, 0});
        EXPECT_NEAR(Quaternion::Dot(level, level), 1.0f, 1e-6f) << yaw;
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // ignored.
        EXPECT_NEAR(std::abs(Quaternion::Dot(level, Quaternion::Euler(0, yaw, 0))), 1.0f, 1e-6f) << yaw;
    }
    EXPECT_EQ(Quaternion::LookRotation({0, 0, 0}).w, 1.0f);

    Quaternion half = Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(half.EulerAngles().y, 45.0f, 1e-2f);
    // The short way round: 350 to 10 passes 0, not 180.
    Quaternion mid = Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f);
    // An angle just below 0 may be reported as nearly 360, so the difference is compared, not the
    // angle.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, mid.EulerAngles().y), 0.0f, 1e-2f);
}

TEST(Random, RangesAndReproducibility) {
    Random a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        int n = a.Range(0, 3);
        EXPECT_EQ(n, b.Range(0, 3));
        seen.insert(n);
        float f = a.Range(0.0f, 1.0f);
        // b repeats each draw of a, even where the result is dropped: a skipped draw would leave
        // the two sequences out of step in the next round.
        b.Range(0.0f, 1.0f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
        Vector3 p = a.InsideUnitSphere();
        b.InsideUnitSphere();
        EXPECT_LE(p.SqrMagnitude(), 1.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << "the upper bound is excluded";
    Random c(1);
    EXPECT_EQ(c.Range(5, 5), 5);
}

}  // namespace
