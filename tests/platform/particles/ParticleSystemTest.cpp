/*
 * Runs a particle system inside a scene and checks its particles after a known amount of game time
 * or straight after an emission. The fixture owns the scene, one node and the system on it, and
 * Run advances them in fixed frames. Tests set the public fields first, then start emission with
 * Play or Emit, or leave it to playOnAwake. Where particles are counted over time, long lifetimes
 * keep deaths out of the sums.
 */
#include "../SceneTestSupport.h"

#include "platform/math/Mathf.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace platform;
using testsupport::Frame;

namespace {

// Declaration order matters: the node is created from the scene and the system from the node, so
// scene has to be initialised first.
struct ParticleFixture : ::testing::Test {
    Scene scene;
    Node* node = scene.CreateNode("fx");
    ParticleSystem& fx = node->AddComponent<ParticleSystem>();

    void Run(float seconds, float step = 1.0f / 60.0f) {
        // The small margin absorbs rounding in the summed t. For 0.25 s at 1/60 the sum after 15
        // frames may fall just short of 0.25, and without the margin a 16th frame would run.
        for (float t = 0; t < seconds - 1e-4f; t += step) Frame(scene, step);
    }
};

TEST_F(ParticleFixture, BurstsAndRateEmitOverGameTime) {
    fx.playOnAwake = false;
    fx.loop = false;
    fx.duration = 1.0f;
    fx.rateOverTime = 30;
    fx.startLifetime = {5, 5};
    // Listed out of time order, so the burst at 0 has to be found behind the later one.
    fx.bursts = {{0.5f, 7}, {0.0f, 12}};
    fx.Play();
    EXPECT_EQ(fx.Particles().size(), 12u) << "a burst at 0 shows at once";
    Run(0.25f);
    // The 7 here is the rate's share, 30 × 0.25 = 7.5; the burst of 7 is not due until 0.5 s.
    EXPECT_NEAR(static_cast<int>(fx.Particles().size()), 12 + 7, 2);  // ~7.5 from the rate
    Run(0.75f);
    // After one second in all: 12 and 7 from the bursts, 30 from the rate.
    EXPECT_NEAR(static_cast<int>(fx.Particles().size()), 12 + 7 + 30, 2);
    EXPECT_FALSE(fx.IsPlaying()) << "a one-shot ends after its duration";
    EXPECT_TRUE(fx.IsAlive());
    Run(2.0f);
    EXPECT_NEAR(static_cast<int>(fx.Particles().size()), 49, 2) << "no emission after the end";
}

TEST_F(ParticleFixture, ParticlesFallAgeAndDie) {
    fx.playOnAwake = false;
    fx.rateOverTime = 0;
    fx.startSpeed = {0, 0};
    fx.startLifetime = {0.5f, 0.5f};
    fx.gravity = 10;
    fx.colorOverLife = {Color{1, 0, 0, 1}, Color{0, 0, 1, 0}};
    node->SetPosition({3, 5, 0});
    // Emits without Play: the system is not started, and with a rate of 0 these four are the ones
    // counted below.
    fx.Emit(4);
    Run(0.25f);
    ASSERT_EQ(fx.Particles().size(), 4u);
    const Particle& p = fx.Particles()[0];
    EXPECT_LT(p.position.y, 5.0f);
    // 0.25 s of a 0.5 s life is half way, so alpha, fading from 1 to 0, is at 0.5 too.
    EXPECT_NEAR(p.Age01(), 0.5f, 0.02f);
    EXPECT_NEAR(fx.ColorOf(p).a, 0.5f, 0.02f);
    // Brings the age to 0.55 s, past the lifetime of 0.5 s.
    Run(0.3f);
    EXPECT_TRUE(fx.Particles().empty());
    EXPECT_FALSE(fx.IsAlive());
}

TEST_F(ParticleFixture, PausedGameFreezesAndCapHolds) {
    fx.maxParticles = 25;
    fx.rateOverTime = 1000;
    fx.startLifetime = {10, 10};
    Run(0.5f);
    // The rate alone would give about 500 particles in half a second, so the cap is what holds the
    // count at 25.
    EXPECT_EQ(fx.Particles().size(), 25u);
    Vector3 before = fx.Particles()[0].position;
    scene.GetClock().SetPaused(true);
    // Frames still run with their usual step; it is the paused clock that keeps game time from
    // passing.
    Run(1.0f);
    EXPECT_EQ(fx.Particles()[0].position, before);
}

TEST_F(ParticleFixture, SeededEffectsRepeatAndLeaveTheGameRandomAlone) {
    Scene other;
    auto& twin = other.CreateNode("fx")->AddComponent<ParticleSystem>();
    for (ParticleSystem* s : {&fx, &twin}) {
        s->seed = 77;
        s->playOnAwake = false;
        s->Play();
        s->Emit(5);
    }
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(fx.Particles()[i].velocity, twin.Particles()[i].velocity);
    // Matches the scene's generator only while nothing has drawn from it, so one draw by the
    // effect would shift the sequence. This relies on a new scene's generator starting out like
    // Random(1).
    Random untouched(1);
    EXPECT_EQ(scene.GetRandom().Range(0, 1000000), untouched.Range(0, 1000000));
}

// Every shape starts its particles where and how it says, in a turned node too,
// and every start value stays in its range.
TEST_F(ParticleFixture, ShapesStartParticlesWhereAndHowTheySay) {
    struct Case {
        ParticleSystem::Shape shape;
        Vector3 turn;  // the node's Euler angles
    };
    const Vector3 at{3, 5, -2};
    const float radius = 0.5f;
    for (Case c : {Case{ParticleSystem::Shape::Sphere, {0, 0, 0}}, Case{ParticleSystem::Shape::Hemisphere, {0, 0, 0}},
                   Case{ParticleSystem::Shape::Hemisphere, {-90, 0, 0}}, Case{ParticleSystem::Shape::Cone, {0, 0, 0}},
                   Case{ParticleSystem::Shape::Cone, {0, 45, 60}}, Case{ParticleSystem::Shape::Ring, {-90, 0, 0}}}) {
        SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(c.shape) << " turned " << c.turn.x << ","
                                        << c.turn.y << "," << c.turn.z);
        // The cases share one system, so particles left from the previous shape would break the
        // count of 200.
        fx.Clear();
        fx.playOnAwake = false;
        fx.shape = c.shape;
        fx.shapeRadius = radius;
        fx.coneAngle = 25.0f;
        fx.startSpeed = {2, 4};
        fx.startLifetime = {0.2f, 0.4f};
        fx.startSize = {0.06f, 0.12f};
        node->SetPositionAndRotation(at, Quaternion::Euler(c.turn));
        // Undoes the node's turn, so one set of checks in local axes serves turned and unturned
        // cases alike.
        const Quaternion back = node->Rotation().Inverse();
        fx.Emit(200);
        ASSERT_EQ(fx.Particles().size(), 200u);
        float farthest = 0.0f;
        for (const Particle& p : fx.Particles()) {
            // In the node's own frame: where it starts and which way it flies.
            const Vector3 from = back * (p.position - at);
            const Vector3 way = back * p.velocity;
            const float speed = way.Magnitude();
            ASSERT_GE(speed, 2.0f - 1e-4f);
            ASSERT_LE(speed, 4.0f + 1e-4f);
            ASSERT_TRUE(p.startLifetime >= 0.2f && p.startLifetime <= 0.4f);
            // No frame has run since Emit, so nothing has aged or moved and the positions are
            // still the starting ones.
            ASSERT_EQ(p.remainingLifetime, p.startLifetime);
            ASSERT_TRUE(p.startSize >= 0.06f && p.startSize <= 0.12f);
            ASSERT_TRUE(p.rotation >= 0.0f && p.rotation <= 360.0f);
            ASSERT_TRUE(p.angularVelocity >= -180.0f && p.angularVelocity <= 180.0f);
            const Vector3 dir = way / speed;
            farthest = std::max(farthest, from.Magnitude());
            switch (c.shape) {
            case ParticleSystem::Shape::Hemisphere:
                ASSERT_GE(from.y, -1e-4f) << "the upper half only";
                [[fallthrough]];
            case ParticleSystem::Shape::Sphere:
                ASSERT_LE(from.Magnitude(), radius + 1e-4f);
                // Outward: along the line from the centre to where it starts.
                if (from.Magnitude() > 1e-3f) {
                    // Close to the centre the offset is too short to give a reliable direction, so
                    // those particles are skipped. A dot product of 0.999 allows about 2.6
                    // degrees.
                    ASSERT_GT(Vector3::Dot(dir, from.Normalized()), 0.999f);
                }
                break;
            case ParticleSystem::Shape::Cone:
                ASSERT_NEAR(from.y, 0.0f, 1e-4f);
                ASSERT_LE(from.Magnitude(), radius + 1e-4f);
                ASSERT_GE(dir.y, std::cos(25.0f * Mathf::Deg2Rad) - 1e-4f) << "within the cone's angle of its axis";
                break;
            case ParticleSystem::Shape::Ring:
                ASSERT_NEAR(from.y, 0.0f, 1e-4f);
                ASSERT_NEAR(from.Magnitude(), radius, 1e-4f);
                ASSERT_GT(dir.y, 0.4f) << "outward and up";
                ASSERT_GT(Vector3::Dot(Vector3{dir.x, 0, dir.z}, from.Normalized()), 0.0f);
                break;
            }
        }
        // The checks above set upper limits for the sphere, hemisphere and cone, which particles
        // all starting at the centre would meet. At least one of the 200 has to start beyond 0.45.
        EXPECT_GT(farthest, radius * 0.9f) << "the shape is filled out to its radius";
    }
}

TEST_F(ParticleFixture, LoopingBurstRepeatsEveryCycle) {
    fx.playOnAwake = false;
    fx.rateOverTime = 0;
    fx.duration = 0.5f;
    fx.startLifetime = {10, 10};
    fx.bursts = {{0.0f, 3}};
    fx.Play();
    Run(1.2f);
    // Three bursts of 3; the next would come at 1.5 s, after the run ends.
    EXPECT_EQ(fx.Particles().size(), 9u);  // at 0, 0.5 and 1.0
}

}  // namespace
