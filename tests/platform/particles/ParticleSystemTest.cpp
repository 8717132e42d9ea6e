#include "../SceneTestSupport.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

using namespace platform;
using testsupport::Frame;

namespace {

struct ParticleFixture : ::testing::Test {
    Scene scene;
    Node* node = scene.CreateNode("fx");
    ParticleSystem& fx = node->AddComponent<ParticleSystem>();

    void Run(float seconds, float step = 1.0f / 60.0f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) Frame(scene, step);
    }
};

TEST_F(ParticleFixture, BurstsAndRateEmitOverGameTime) {
    fx.playOnAwake = false;
    fx.loop = false;
    fx.duration = 1.0f;
    fx.rateOverTime = 30;
    fx.startLifetime = {5, 5};
    fx.bursts = {{0.5f, 7}, {0.0f, 12}};
    fx.Play();
    EXPECT_EQ(fx.Particles().size(), 12u) << "a burst at 0 shows at once";
    Run(0.25f);
    EXPECT_NEAR(static_cast<int>(fx.Particles().size()), 12 + 7, 2);  // ~7.5 from the rate
    Run(0.75f);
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
    fx.Emit(4);
    Run(0.25f);
    ASSERT_EQ(fx.Particles().size(), 4u);
    const Particle& p = fx.Particles()[0];
    EXPECT_LT(p.position.y, 5.0f);
    EXPECT_NEAR(p.Age01(), 0.5f, 0.02f);
    EXPECT_NEAR(fx.ColorOf(p).a, 0.5f, 0.02f);
    Run(0.3f);
    EXPECT_TRUE(fx.Particles().empty());
    EXPECT_FALSE(fx.IsAlive());
}

TEST_F(ParticleFixture, PausedGameFreezesAndCapHolds) {
    fx.maxParticles = 25;
    fx.rateOverTime = 1000;
    fx.startLifetime = {10, 10};
    Run(0.5f);
    EXPECT_EQ(fx.Particles().size(), 25u);
    Vector3 before = fx.Particles()[0].position;
    scene.GetClock().SetPaused(true);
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
    Random untouched(1);
    EXPECT_EQ(scene.GetRandom().Range(0, 1000000), untouched.Range(0, 1000000));
}

TEST_F(ParticleFixture, LoopingBurstRepeatsEveryCycle) {
    fx.playOnAwake = false;
    fx.rateOverTime = 0;
    fx.duration = 0.5f;
    fx.startLifetime = {10, 10};
    fx.bursts = {{0.0f, 3}};
    fx.Play();
    Run(1.2f);
    EXPECT_EQ(fx.Particles().size(), 9u);  // at 0, 0.5 and 1.0
}

}  // namespace
