// The egg slot's waits across claims, frames and restarts, with the device clock
// under the test's hand.
#include "support/UniqueFolder.h"
#include "activities/Egg.h"
#include "activities/EggTimer.h"
#include "core/KeyPre.h"
#include "data/PathSave.h"
#include "data/SaveEgg.h"
#include "data/SaveSystem.h"
#include "platform/files/Files.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

using platform::Prefs;

// One frame at 60 frames a second, in seconds.
constexpr float Step = 1.0f / 60.0f;
// In milliseconds, the unit the wall clock is set in.
constexpr int64_t Hour = 3'600'000;

// Each test gets its own data folder and preferences. Start replaces the scene while the files,
// the preferences and the wall clock carry over, which is what makes a second Start a restart of
// the game.
class EggTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder and preferences have to be in place before Start, since the slot reads its
        // saved state there.
        dir = testsupport::UniqueFolder("tamerlands-eggtimer");
        platform::Files::SetDataFolder(dir.string());
        Prefs::Open(dir.string() + "/prefs.json");
        wall.Set({1'800'000'000'000, 60});  // a winter day in UTC+01:00
        Start();
    }
    void TearDown() override {
        scene.reset();
        std::filesystem::remove_all(dir);
    }

    // A game start: a fresh scene, the slot built and started.
    void Start() {
        // The old scene is destroyed before the new one is built, so two never exist at once.
        // Pointers to the old slot and egg are dead from here until they are set again below.
        scene.reset();
        scene = std::make_unique<platform::Scene>();
        scene->SetFacility<platform::WallClock>(&wall);
        platform::Node* canvas = scene->CreateNode("Canvas");
        canvas->AddComponent<platform::ui::Canvas>();
        timer = &game::EggTimer::Create(*scene, canvas);
        platform::Node* spot = scene->CreateNode("Egg");
        egg = &spot->AddComponent<game::Egg>();
        egg->dataEgg.idMonster = std::vector<int>{3, 7};
        // The fixture never ticks the scene, so the slot's start, like its countdown in Seconds,
        // is called by hand.
        timer->OnStart();
    }
    // The app closes the way the screen framework closes it.
    void Quit() {
        // Both halves are needed for a full quit: the egg's record, and the time that the next
        // start measures the absence from.
        timer->SaveEgg();
        timer->SaveTimeEgg();
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so Seconds(Step) runs exactly one despite
        // float error. Both clocks move before the countdown runs.
        for (int i = 0; i < static_cast<int>(seconds / Step + 0.5f); ++i) {
            wall.AdvanceSeconds(Step);
            scene->GetClock().Advance(Step);
            timer->CoolDownEgg();
        }
    }
    void Claim() { timer->SetDataEgg(*egg); }
    // Frames until the egg can be opened, at most `limit` seconds.
    float SecondsUntilReady(float limit) {
        float waited = 0;
        // An egg that never gets ready ends the loop at the limit instead of hanging; the caller
        // sees it in the returned time.
        while (!timer->canOpen && waited < limit) {
            Seconds(Step);
            waited += Step;
        }
        return waited;
    }

    std::filesystem::path dir;
    platform::FakeWallClock wall;
    std::unique_ptr<platform::Scene> scene;
    game::EggTimer* timer = nullptr;
    game::Egg* egg = nullptr;
};

TEST_F(EggTimerTest, TheFirstEggWaitsAMinuteWithoutVideoAndEveryLaterOneFiveWithIt) {
    EXPECT_FALSE(timer->GetNode().ActiveSelf()) << "no egg record: the slot is empty";
    struct Case {
        float wait;
        bool video;
        int firstEgg;
    };
    // The order matters: each claim builds on the "firstEgg" count left by the one before, which
    // goes to 1, then 2, and stays there.
    for (const Case& c : {Case{60, false, 1}, Case{300, true, 2}, Case{300, true, 2}}) {
        Claim();
        EXPECT_EQ(Prefs::GetInt("firstEgg"), c.firstEgg);
        EXPECT_EQ(timer->AdsOpenShown(), c.video);
        EXPECT_EQ(timer->TimeText(), c.wait == 60 ? "00:01:00" : "00:05:00");
        EXPECT_TRUE(timer->GetNode().ActiveSelf() && timer->TimerBarShown() && !timer->ArrowShown());
        // The limit of 400 lies above the longest wait of 300, and the tolerance of 0.1 is about
        // six frames.
        EXPECT_NEAR(SecondsUntilReady(400), c.wait, 0.1f);
        EXPECT_TRUE(timer->ArrowShown());
        EXPECT_FALSE(timer->TimerBarShown() || timer->AdsOpenShown());
        EXPECT_EQ(timer->TimeText(), "00:00:00");
        timer->OpenEgg();
        EXPECT_FALSE(timer->hasEgg || timer->GetNode().ActiveSelf());
    }
}

TEST_F(EggTimerTest, TimeAwayBetweenTwoStartsIsTakenOffOnlyWhenItIsReal) {
    struct Case {
        const char* what;
        double awaySeconds;  // the device clock moves this far between quit and start
        float leftAfterStart;
    };
    const Case cases[] = {
        {"ten minutes away covers the wait", 600, 0},
        {"a minute away is taken off", 60, 240},
        {"a clock set back two hours adds nothing", -7200, 300},
        {"no time away", 0, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Marks the first egg as already claimed, so this claim waits 300 seconds instead of 60.
        Prefs::SetInt("firstEgg", 1);
        Claim();
        Quit();
        wall.AdvanceSeconds(c.awaySeconds);
        Start();
        EXPECT_TRUE(timer->hasEgg);
        // An absence longer than the wait counts as nothing left: 300 less 600 is compared as 0.
        EXPECT_NEAR(std::max(timer->timeClaim, 0.0f), c.leftAfterStart, 0.01f);
        Seconds(Step);
        EXPECT_EQ(timer->canOpen, c.leftAfterStart == 0) << "ready on the first frame after a long absence";
        // Empties the slot, so the next case does not start with this one's egg.
        timer->DeleteData();
        Start();
    }
}

TEST_F(EggTimerTest, AChangeOfTimeZoneWhileAwayCountsOnlyTheRealTime) {
    Prefs::SetInt("firstEgg", 1);
    Claim();
    Quit();
    // Flying east: the local clock jumps three hours ahead, but only a minute passed.
    wall.AdvanceSeconds(60);
    // From 60 to 240 minutes ahead of UTC. Measured in local time the absence would be three hours
    // and a minute and would use up the whole wait; in real time it is 60 of the 300 seconds.
    wall.SetOffsetMinutes(240);
    Start();
    EXPECT_NEAR(timer->timeClaim, 240, 0.01f);
}

TEST_F(EggTimerTest, AStoredTimeOfAnOlderBuildIsReadAndAnUnreadableOneCountsNothing) {
    Prefs::SetInt("firstEgg", 1);
    struct Case {
        const char* stored;
        float left;
    };
    // The wall clock stands at 2027-01-15 08:00:00 UTC, 09:00 local.
    const Case cases[] = {
        {"1/15/2027 8:58:00 AM", 180},   // the device's default local form: two minutes ago
        {"2027-01-15 08:59:00", 240},    // local, without an offset
        {"2027-01-15T07:55:00Z", 0},     // five minutes ago, in UTC
        {"yesterday-ish", 300},
        {"", 300},
        {"13/45/2027 99:00:00 PM", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Midnight UTC of that day plus eight hours, so the stored times in the table keep their
        // distance from now in every case.
        wall.Set({1'800'000'000'000 - 1'800'000'000'000 % (24 * Hour) + 8 * Hour, 60});
        Claim();
        // Stands in for SaveTimeEgg in Quit. It comes after the claim, so nothing the claim stores
        // can replace the text under test.
        Prefs::SetString(game::KeyPre::TimeEgg, c.stored);
        timer->SaveEgg();
        Start();
        EXPECT_NEAR(std::max(timer->timeClaim, 0.0f), c.left, 0.01f);
        timer->DeleteData();
        // Set again after the deletion, so the next claim gets the 300-second wait that the table
        // counts from.
        Prefs::SetInt("firstEgg", 1);
        Start();
    }
}

TEST_F(EggTimerTest, AReadyEggStaysReadyAcrossARestartAndHatchesItsFirstSpecies) {
    Claim();
    SecondsUntilReady(61);
    Quit();
    // The clock goes back 3600 seconds, which must not make a ready egg wait again.
    wall.AdvanceSeconds(-Hour / 1000.0);
    Start();
    EXPECT_TRUE(timer->canOpen && timer->ArrowShown());
    EXPECT_EQ(timer->eggData.idMonster, (std::vector<int>{3, 7}));
    timer->OpenEgg();
    // The test does not save after OpenEgg, so an emptied record on disk shows that opening the
    // egg stores the change itself.
    auto record = game::SaveSystem::LoadData<game::SaveEgg>(game::PathSave::Egg());
    ASSERT_TRUE(record.has_value());
    EXPECT_FALSE(record->hasEgg || record->canOpen);
}

TEST_F(EggTimerTest, QuittingBeforeTheSlotStartedKeepsTheCarriedEgg) {
    Claim();
    Quit();
    // A start cut short before the slot read its record.
    scene.reset();
    scene = std::make_unique<platform::Scene>();
    scene->SetFacility<platform::WallClock>(&wall);
    // OnStart is left out on purpose: this slot has not read the record, so its two saves must
    // leave the stored egg alone.
    auto& early = game::EggTimer::Create(*scene, scene->CreateNode("Canvas"));
    early.SaveEgg();
    early.SaveTimeEgg();
    wall.AdvanceSeconds(30);
    Start();
    EXPECT_TRUE(timer->hasEgg);
    EXPECT_NEAR(timer->timeClaim, 30, 0.01f) << "the thirty seconds since the real quit still count";
}

TEST(EggTimerText, TheCountdownReadsAsAClockFace) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Part seconds are cut off, not rounded, and time below zero reads as zero. 3725 is one hour,
    // two minutes and five seconds.
    for (const Case& c : {Case{300, "00:05:00"}, Case{59.9f, "00:00:59"}, Case{3725, "01:02:05"}, Case{0, "00:00:00"},
                          Case{-12, "00:00:00"}}) {
        EXPECT_EQ(game::EggTimer::FormatTime(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
