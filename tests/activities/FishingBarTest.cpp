// The fishing bar on its own screen: the drain after the throw, what taps add, and
// when the catch is made or lost.
#include "activities/CanCauCa.h"
#include "activities/UIFishing.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One frame at 60 frames a second; the tolerances below are given in these steps.
constexpr float Step = 1.0f / 60.0f;

// Steps a bare scene by hand, without the whole game around it. The table test below calls SetUp
// again for each case, so SetUp has to cope with a scene that already holds an earlier screen.
class FishingBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (screen != nullptr) screen->ActiveShow(false);  // a case before this one
        game::CanCauCa::Create(scene);
        screen = &game::UIFishing::Create(scene, scene.CreateNode("Canvas"));
        screen->fishingData.idMonster = std::vector<int>{0};
        screen->fishingData.number = std::vector<int>{1};
        // Two levels are on offer, so a list cut down to one tells that a catch was made; Caught()
        // rests on this.
        screen->fishingData.level = std::vector<int>{3, 4};
        screen->ActiveShow(true);  // no interstitial: the screen is reset at once
        screen->OnShow();          // the throw
    }
    void Frame() {
        scene.GetClock().Advance(Step);
        scene.RunStarts();
        scene.Update(platform::UpdateGroup::UI, Step);
        scene.Update(platform::UpdateGroup::World, Step);
        scene.ResumeRoutines();
        scene.TickTweens(Step);
        elapsed += Step;
    }
    // Half a step of slack keeps rounding in the summed time from adding a frame. For 1 s the loop
    // runs on at 59 frames (0.983 is below 0.992) and stops at 60.
    void Seconds(float s) {
        const float until = elapsed + s;
        while (elapsed < until - Step / 2) Frame();
    }
    bool Caught() const { return screen->fishingData.level->size() == 1; }  // the table became the catch
    // A closed tap window alone does not mean a loss, as it is also closed during the throw and
    // after a catch; the bar must be empty too.
    bool Lost() const { return !screen->CanTap() && !Caught() && screen->BarValue() <= 0.0f; }

    platform::Scene scene;
    game::UIFishing* screen = nullptr;
    float elapsed = 0;  // seconds since the throw
};

TEST_F(FishingBarTest, WithoutTapsTheBarRunsOutThreeAndAHalfSecondsAfterTapsBeginToCount) {
    EXPECT_FLOAT_EQ(screen->BarValue(), game::UIFishing::BarMax);
    screen->TapToFishing();  // taps during the throw do nothing
    Seconds(1.0f);
    screen->TapToFishing();
    EXPECT_FALSE(screen->TapHintShown());
    EXPECT_NEAR(screen->BarValue(), 4.0f, 0.02f) << "the tap before the hint added nothing";
    while (!screen->CanTap()) Frame();
    EXPECT_NEAR(elapsed, 1.5f, Step);
    EXPECT_TRUE(screen->TapHintShown());
    EXPECT_NEAR(screen->BarValue(), 3.5f, 0.02f);
    const float tapsBegan = elapsed;
    while (screen->CanTap() && elapsed < 10) Frame();
    EXPECT_TRUE(Lost());
    // The bar loses one unit a second, so 3.5 units last 3.5 s. Both ends are seen only at frame
    // boundaries, hence two steps of tolerance.
    EXPECT_NEAR(elapsed - tapsBegan, 3.5f, 2 * Step);
}

TEST_F(FishingBarTest, TappingFasterThanTheDrainCatchesAndSlowerLoses) {
    struct Case {
        float tapsPerSecond;
        bool caught;
    };
    for (const Case& c : {Case{1.0f, false}, Case{2.0f, false}, Case{3.0f, true}, Case{6.0f, true}}) {
        SCOPED_TRACE(c.tapsPerSecond);
        SetUp();
        // SetUp does not reset this, and the 60 s cap below is counted from each case's own throw.
        elapsed = 0;
        while (!screen->CanTap()) Frame();
        float nextTap = elapsed;
        while (screen->CanTap() && elapsed < 60) {
            if (elapsed >= nextTap) {
                screen->TapToFishing();
                // Counting from the time the tap was due, not from the current frame, keeps the
                // average rate although taps fall on whole frames.
                nextTap += 1.0f / c.tapsPerSecond;
            }
            Frame();
        }
        EXPECT_EQ(Caught(), c.caught);
        if (!c.caught) {
            EXPECT_TRUE(Lost());
        }
    }
}

TEST_F(FishingBarTest, FourQuickTapsAsTapsBeginCatchOnTheFourthFromTheLandsTable) {
    while (!screen->CanTap()) Frame();
    for (int tap = 1; tap <= 3; ++tap) {
        screen->TapToFishing();
        EXPECT_FALSE(Caught()) << "tap " << tap;
        EXPECT_FALSE(screen->TapHintShown());
    }
    screen->TapToFishing();
    ASSERT_TRUE(Caught());
    EXPECT_FLOAT_EQ(screen->BarValue(), game::UIFishing::BarMax) << "clamped to the top";
    EXPECT_FALSE(screen->CanTap());
    const auto& caught = screen->fishingData;
    EXPECT_EQ(*caught.number, std::vector<int>{1});
    EXPECT_EQ(*caught.idMonster, std::vector<int>{0});
    // Either level of the table may be drawn, so both are accepted.
    EXPECT_TRUE(caught.level->front() == 3 || caught.level->front() == 4);
    Seconds(3);
    EXPECT_FLOAT_EQ(screen->BarValue(), game::UIFishing::BarMax) << "a caught bar no longer drains";
    EXPECT_EQ(game::CanCauCa::ins->Anim().CurrentState(), game::CanCauCa::StateCatch);
}

}  // namespace
