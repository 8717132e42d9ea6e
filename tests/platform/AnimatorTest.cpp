#include "SceneTestSupport.h"

#include "platform/anim/Animator.h"
#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace platform;
using Cond = AnimTransition::Condition;

namespace {

// A walker that idles, runs by "speed", attacks on "attack" and falls on "fall".
AnimatorController Walker() {
    AnimatorController c;
    c.name = "walker";
    c.defaultState = "Idle";
    c.states = {
        {"Idle", 1.0f, true, "", {}},
        {"Run", 0.8f, true, "", {{0.4f, "Step"}}},
        {"Attack", 1.0f, false, "Idle", {{0.5f, "Hit"}, {0.0f, "Swing"}}},
        {"Fall", 0.5f, false, "", {{0.5f, "Land"}, {9.0f, "Late"}}},
    };
    c.transitions = {
        {Cond::Trigger, "Any", "Attack", "attack", 0.0f},
        {Cond::Trigger, "Any", "Fall", "fall", 0.0f},
        {Cond::FloatGreater, "Idle", "Run", "speed", 0.1f},
        {Cond::FloatLess, "Run", "Idle", "speed", 0.1f},
        {Cond::BoolTrue, "Idle", "Fall", "down", 0.0f},
    };
    return c;
}

struct AnimatorFixture : ::testing::Test {
    Scene scene;
    AnimatorController walker = Walker();
    Animator* anim = nullptr;
    std::vector<std::string> events;

    AnimatorFixture() {
        anim = &scene.CreateNode("hero")->AddComponent<Animator>();
        anim->SetController(&walker);
        anim->onEvent = [this](const std::string& e, const std::string& s) { events.push_back(s + "." + e); };
    }

    int Count(const std::string& what) const { return static_cast<int>(std::count(events.begin(), events.end(), what)); }

    void Run(float seconds, float step = 1.0f / 60.0f) {
        for (float t = 0.0f; t + step * 0.5f < seconds; t += step) anim->Advance(step);
    }
};

TEST_F(AnimatorFixture, ParametersDriveTransitions) {
    EXPECT_EQ(anim->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 0.0f);  // never set
    EXPECT_FALSE(anim->GetBool("down"));

    anim->SetFloat("speed", 1.0f);
    anim->Advance(0.1f);
    EXPECT_EQ(anim->CurrentState(), "Run");
    EXPECT_NEAR(anim->StateTime(), 0.1f, 1e-6f);
    anim->SetFloat("speed", 0.0f);
    anim->Advance(0.1f);
    EXPECT_EQ(anim->CurrentState(), "Idle");

    anim->SetBool("down", true);
    anim->Advance(0.1f);
    EXPECT_EQ(anim->CurrentState(), "Fall");
    EXPECT_TRUE(anim->GetBool("down"));
}

TEST_F(AnimatorFixture, ATriggerIsConsumedByItsTransitionAndOtherwiseWaits) {
    anim->SetTrigger("attack");
    EXPECT_TRUE(anim->GetTrigger("attack"));
    anim->Advance(0.1f);
    EXPECT_EQ(anim->CurrentState(), "Attack");
    EXPECT_FALSE(anim->GetTrigger("attack"));  // consumed

    // Set while attacking: "Any" does not lead a state into itself, so it waits...
    anim->SetTrigger("attack");
    Run(0.8f);
    EXPECT_EQ(anim->CurrentState(), "Attack");
    EXPECT_TRUE(anim->GetTrigger("attack"));
    anim->Advance(0.15f);  // the attack ends
    EXPECT_EQ(anim->CurrentState(), "Idle");
    EXPECT_TRUE(anim->GetTrigger("attack"));
    // ...and fires at the first chance.
    anim->Advance(0.01f);
    EXPECT_EQ(anim->CurrentState(), "Attack");
    EXPECT_EQ(Count("Attack.Hit"), 1);

    // A reset trigger is gone for good.
    anim->SetTrigger("fall");
    anim->ResetTrigger("fall");
    Run(2.0f);
    EXPECT_EQ(anim->CurrentState(), "Idle");
}

// A state with no transition to take is not looked at again until something a
// condition reads has changed: each change below must still be seen.
TEST_F(AnimatorFixture, TransitionsSeeEveryChangeAfterASettledFrame) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> change;
        const char* state;  // after one more frame
    };
    const Case cases[] = {
        {"the same float again", [](Animator& a) { a.SetFloat("speed", 0.0f); }, "Idle"},
        {"a float equal to it", [](Animator& a) { a.SetFloat("speed", -0.0f); }, "Idle"},
        {"a float over the threshold", [](Animator& a) { a.SetFloat("speed", 0.5f); }, "Run"},
        {"the same bool again", [](Animator& a) { a.SetBool("down", false); }, "Idle"},
        {"a bool turned on", [](Animator& a) { a.SetBool("down", true); }, "Fall"},
        {"a trigger set", [](Animator& a) { a.SetTrigger("fall"); }, "Fall"},
        {"by number", [](Animator& a) { a.SetBool(Animator::Parameter("down"), true); }, "Fall"},
        {"a trigger set and cleared", [](Animator& a) { a.SetTrigger("fall"); a.ResetTrigger("fall"); }, "Idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        anim->SetFloat("speed", 0.0f);
        anim->SetBool("down", false);
        anim->Play("Idle");
        Run(0.5f);  // settled: nothing leads out of Idle
        ASSERT_EQ(anim->CurrentState(), "Idle");
        c.change(*anim);
        anim->Advance(1.0f / 60.0f);
        EXPECT_EQ(anim->CurrentState(), c.state);
    }

    // A trigger waiting in the state it leads to is taken once the state changes
    // without a transition: by Play, and by the state's own exit.
    anim->Play("Attack");
    anim->SetTrigger("attack");
    Run(0.2f);
    ASSERT_EQ(anim->CurrentState(), "Attack");
    anim->Play("Idle");
    anim->Advance(0.01f);
    EXPECT_EQ(anim->CurrentState(), "Attack");
    EXPECT_FALSE(anim->GetTrigger("attack"));
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 0.0f);
    anim->SetFloat("speed", -0.0f);
    EXPECT_TRUE(std::signbit(anim->GetFloat("speed")));  // the value set is the one kept
}

TEST_F(AnimatorFixture, EventsFireOncePerPassAtTheirTime) {
    struct Case {
        const char* name;
        float step;
        float total;
        int steps;  // "Run.Step" events expected
    };
    // Run is 0.8 s long with a step at 0.4 s: passes at 0.4, 1.2, 2.0, 2.8, ...
    const Case cases[] = {
        {"frame by frame", 1.0f / 60.0f, 3.0f, 4},
        {"coarse frames", 0.25f, 3.0f, 4},
        {"one long step over several loops", 3.0f, 3.0f, 4},
        {"short of the first step", 1.0f / 60.0f, 0.35f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        anim->SetFloat("speed", 1.0f);
        anim->Play("Idle");
        anim->Advance(0.0f);  // takes Idle -> Run
        ASSERT_EQ(anim->CurrentState(), "Run");
        Run(c.total, c.step);
        EXPECT_EQ(Count("Run.Step"), c.steps);
        EXPECT_EQ(static_cast<int>(events.size()), c.steps);
    }

    // The hit moment: not before its time, exactly once, and the one at 0 as it starts.
    anim->SetFloat("speed", 0.0f);
    anim->Play("Attack");
    events.clear();
    anim->Advance(0.45f);
    EXPECT_EQ(events, (std::vector<std::string>{"Attack.Swing"}));
    anim->Advance(0.05f);
    EXPECT_EQ(Count("Attack.Hit"), 1);
    anim->Advance(0.3f);
    EXPECT_EQ(Count("Attack.Hit"), 1);
    EXPECT_EQ(Count("Attack.Swing"), 1);
}

TEST_F(AnimatorFixture, NonLoopingStatesExitOrHoldTheirLastMoment) {
    anim->Play("Attack");
    anim->Advance(1.25f);
    EXPECT_EQ(anim->CurrentState(), "Idle");
    EXPECT_NEAR(anim->StateTime(), 0.25f, 1e-5f);  // the time left over carries on
    EXPECT_EQ(events, (std::vector<std::string>{"Attack.Swing", "Attack.Hit"}));

    events.clear();
    anim->Play("Fall");
    Run(2.0f);
    EXPECT_EQ(anim->CurrentState(), "Fall");
    EXPECT_FLOAT_EQ(anim->StateTime(), 0.5f);
    // The event at the end fires once; one set past the end fires there too.
    EXPECT_EQ(events, (std::vector<std::string>{"Fall.Land", "Fall.Late"}));
}

TEST_F(AnimatorFixture, ACallbackThatChangesTheStateEndsTheOldOne) {
    // The hit kills the last opponent and the monster goes back to idling.
    anim->onEvent = [this](const std::string& e, const std::string& s) {
        events.push_back(s + "." + e);
        if (e == "Hit") anim->Play("Idle");
    };
    anim->Play("Attack");
    anim->Advance(2.0f);
    EXPECT_EQ(anim->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(anim->StateTime(), 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Attack.Swing", "Attack.Hit"}));
}

TEST_F(AnimatorFixture, SwappingTheControllerSetRestartsAtItsDefault) {
    AnimatorController bike;
    bike.name = "bike";
    bike.defaultState = "Ride";
    bike.states = {{"Ride", 1.0f, true, "", {}}, {"Attack", 0.5f, false, "Ride", {}}};
    bike.transitions = {{Cond::Trigger, "Any", "Attack", "attack", 0.0f}};

    anim->SetFloat("speed", 0.7f);
    anim->Advance(0.3f);
    anim->SetTrigger("attack");
    anim->SetController(&bike);
    EXPECT_EQ(anim->Controller(), &bike);
    EXPECT_EQ(anim->CurrentState(), "Ride");
    EXPECT_FLOAT_EQ(anim->StateTime(), 0.0f);
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 0.7f);  // kept across sets
    EXPECT_FALSE(anim->GetTrigger("attack"));       // meant for the old set
    anim->Advance(0.1f);
    EXPECT_EQ(anim->CurrentState(), "Ride");

    anim->SetController(&walker);
    EXPECT_EQ(anim->CurrentState(), "Idle");

    // Bad names are reported and change nothing.
    LogCapture log;
    anim->Play("Dance");
    EXPECT_EQ(anim->CurrentState(), "Idle");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Dance"));
    AnimatorController noDefault = bike;
    noDefault.defaultState = "Walk";
    anim->SetController(&noDefault);
    EXPECT_EQ(anim->CurrentState(), "Ride");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Walk"));

    anim->SetController(nullptr);
    anim->Advance(1.0f);
    EXPECT_EQ(anim->CurrentState(), "");
}

TEST_F(AnimatorFixture, AParameterByNumberIsTheSameParameterAsByName) {
    const NameId speed = Animator::Parameter("speed");
    const NameId attack = Animator::Parameter("attack");
    anim->SetFloat(speed, 1.0f);
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 1.0f);
    anim->Advance(0.1f);
    EXPECT_EQ(anim->CurrentState(), "Run");

    anim->SetTrigger("attack");
    EXPECT_TRUE(anim->GetTrigger(attack));
    anim->ResetTrigger(attack);
    EXPECT_FALSE(anim->GetTrigger("attack"));
    anim->SetTrigger(attack);
    anim->SetTrigger(attack);  // set twice, consumed once
    anim->Advance(0.1f);
    EXPECT_EQ(anim->CurrentState(), "Attack");
    EXPECT_FALSE(anim->GetTrigger("attack"));

    // A name no one ever used reads as never set.
    EXPECT_FALSE(anim->GetBool("a name nothing uses"));
    EXPECT_FLOAT_EQ(anim->GetFloat("a name nothing uses"), 0.0f);
}

TEST_F(AnimatorFixture, TransitionsNamingStatesTheSetLacksArePassedOver) {
    AnimatorController set;
    set.name = "odd";
    set.defaultState = "A";
    set.states = {{"A", 1.0f, true, "", {}}, {"B", 0.5f, false, "Nowhere", {}}};
    set.transitions = {
        {Cond::Trigger, "Any", "Nowhere", "go", 0.0f},
        {Cond::BoolTrue, "Missing", "B", "flag", 0.0f},
        {Cond::Trigger, "Any", "B", "go", 0.0f},
    };
    anim->SetController(&set);
    anim->SetBool("flag", true);
    anim->Advance(0.1f);
    EXPECT_EQ(anim->CurrentState(), "A");  // no state "Missing" to leave from

    anim->SetTrigger("go");
    anim->Advance(0.1f);
    EXPECT_EQ(anim->CurrentState(), "B");  // the first "go" leads nowhere; the next takes it
    EXPECT_FALSE(anim->GetTrigger("go"));
    anim->Advance(1.0f);
    EXPECT_EQ(anim->CurrentState(), "B");  // its exit names no state: it holds its end
    EXPECT_FLOAT_EQ(anim->StateTime(), 0.5f);
}

TEST_F(AnimatorFixture, SpeedScalesTimeAndTheSceneTicksTheAnimator) {
    anim->speed = 2.0f;
    anim->Play("Attack");
    anim->Advance(0.3f);
    EXPECT_EQ(Count("Attack.Hit"), 1);
    anim->speed = 0.0f;
    anim->Advance(5.0f);
    EXPECT_EQ(anim->CurrentState(), "Attack");

    anim->speed = 1.0f;
    for (int i = 0; i < 30; ++i) testsupport::Frame(scene, 1.0f / 60.0f);
    EXPECT_EQ(anim->CurrentState(), "Idle");
}

}  // namespace
