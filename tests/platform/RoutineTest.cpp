/*
 * Checks how coroutine routines started on a behaviour are moved forward by scene frames and ended
 * by deactivation, destruction, a stop by handle or an exception. A test starts a routine,
 * advances the scene with Frame and a chosen time step, then compares what the routine pushed into
 * the fixture's log. Starting a routine runs its body up to the first wait before the call
 * returns, so the first step belongs to frame 0 and the later ones to the Frame calls that follow.
 */
#include "SceneTestSupport.h"

#include "platform/log/LogCapture.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace platform;
using testsupport::Frame;

namespace {

struct Owner : Behaviour {};

struct RoutineFixture : ::testing::Test {
    // Member initialisers run in declaration order: node is made from scene and owner from node,
    // so these three must stay in this order.
    Scene scene;
    Node* node = scene.CreateNode("owner");
    Owner& owner = node->AddComponent<Owner>();
    std::vector<long> log;  // frame numbers at which a routine step ran

    long FrameNow() { return scene.GetClock().FrameCount(); }
};

TEST_F(RoutineFixture, WaitResumesOnFirstFrameAtOrAfterDeadline) {
    // The lambda captures nothing and takes its data as a parameter. The closure is a temporary
    // that dies with this statement, while parameters are copied into the coroutine frame and are
    // still there when the routine resumes.
    owner.StartRoutine([](RoutineFixture* f) -> Routine {
        co_await Wait(1.0f);
        f->log.push_back(f->FrameNow());
    }(this));
    // 0.25 s frames: game time reaches 0.75 after frame 3 and 1.0 after frame 4.
    for (int i = 0; i < 3; ++i) Frame(scene, 0.25f);
    EXPECT_TRUE(log.empty()) << "resumed before one second of game time";
    Frame(scene, 0.25f);
    ASSERT_EQ(log.size(), 1u);
    // Quarters add up exactly in binary floating point, so game time is exactly 1.0 here and a
    // deadline that is just reached must already resume.
    EXPECT_EQ(log[0], 4);
}

TEST_F(RoutineFixture, PausedTimeDoesNotCountForWaits) {
    owner.StartRoutine([](RoutineFixture* f) -> Routine {
        co_await Wait(0.5f);
        f->log.push_back(f->FrameNow());
    }(this));
    scene.GetClock().SetPaused(true);
    // Ten paused frames would be 2.5 s, five times the wait. The two frames after the pause give
    // the whole 0.5 s.
    for (int i = 0; i < 10; ++i) Frame(scene, 0.25f);
    EXPECT_TRUE(log.empty());
    scene.GetClock().SetPaused(false);
    Frame(scene, 0.25f);
    Frame(scene, 0.25f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineFixture, NextFrameResumesOnTheNextFrameOnly) {
    owner.StartRoutine([](RoutineFixture* f) -> Routine {
        f->log.push_back(f->FrameNow());
        co_await NextFrame();
        f->log.push_back(f->FrameNow());
        co_await NextFrame();
        f->log.push_back(f->FrameNow());
    }(this));
    ASSERT_EQ(log, (std::vector<long>{0}));  // the first step runs at once
    Frame(scene, 0.016f);
    EXPECT_EQ(log, (std::vector<long>{0, 1}));
    Frame(scene, 0.016f);
    EXPECT_EQ(log, (std::vector<long>{0, 1, 2}));
}

TEST_F(RoutineFixture, UntilIsCheckedOncePerFrame) {
    bool ready = false;
    owner.StartRoutine([](RoutineFixture* f, bool* flag) -> Routine {
        // The predicate reads the flag through a pointer, so a change made by the test between
        // frames is seen at the next check: false in frames 1 and 2, true in frame 3.
        co_await Until([flag] { return *flag; });
        f->log.push_back(f->FrameNow());
    }(this, &ready));
    Frame(scene, 0.1f);
    Frame(scene, 0.1f);
    EXPECT_TRUE(log.empty());
    ready = true;
    Frame(scene, 0.1f);
    EXPECT_EQ(log, (std::vector<long>{3}));
}

TEST_F(RoutineFixture, AwaitingAnotherRoutineResumesAfterIt) {
    auto child = [](RoutineFixture* f) -> Routine {
        co_await Wait(0.2f);
        // Here 100, 200 and 300 are markers that show order, not frame numbers.
        f->log.push_back(100);
    };
    owner.StartRoutine([](RoutineFixture* f, auto makeChild) -> Routine {
        co_await makeChild(f);
        f->log.push_back(200);
    }(this, child));
    // The wait needs about two of these 0.1 s frames; five leave room for rounding and for the
    // outer routine to resume.
    for (int i = 0; i < 5; ++i) Frame(scene, 0.1f);
    EXPECT_EQ(log, (std::vector<long>{100, 200}));

    // A routine waited for by handle.
    log.clear();
    // This time the child is a routine of its own under the owner, and the second one knows it by
    // handle instead of awaiting its body.
    RoutineHandle first = owner.StartRoutine(child(this));
    owner.StartRoutine([](RoutineFixture* f, RoutineHandle other) -> Routine {
        co_await WaitFor(other);
        f->log.push_back(300);
    }(this, first));
    for (int i = 0; i < 5; ++i) Frame(scene, 0.1f);
    EXPECT_EQ(log, (std::vector<long>{100, 300}));
}

TEST_F(RoutineFixture, DeactivatedNodeStopsItsRoutinesForGood) {
    owner.StartRoutine([](RoutineFixture* f) -> Routine {
        for (;;) {
            co_await NextFrame();
            f->log.push_back(f->FrameNow());
        }
    }(this));
    Frame(scene, 0.1f);
    // The routine pushes only after its first wait, so one frame gives exactly one entry.
    EXPECT_EQ(log.size(), 1u);
    node->SetActive(false);
    Frame(scene, 0.1f);
    node->SetActive(true);
    for (int i = 0; i < 5; ++i) Frame(scene, 0.1f);
    EXPECT_EQ(log.size(), 1u) << "a stopped routine came back after reactivation";
    EXPECT_EQ(scene.Routines().RunningCount(), 0);
}

TEST_F(RoutineFixture, ParentDeactivationAndDestructionStopRoutines) {
    Node* child = scene.CreateNode("child", node);
    const auto childId = child->Id();  // the node itself is gone after the flush
    Owner& childOwner = child->AddComponent<Owner>();
    RoutineHandle h = childOwner.StartRoutine([]() -> Routine {
        for (;;) co_await NextFrame();
    }());
    EXPECT_TRUE(childOwner.IsRunning(h));
    node->SetActive(false);
    // The parent went dark, not the child itself, and the child's routine has stopped without a
    // frame in between.
    EXPECT_FALSE(scene.Routines().IsRunning(h));

    node->SetActive(true);
    RoutineHandle again = childOwner.StartRoutine([]() -> Routine {
        for (;;) co_await Wait(1.0f);
    }());
    scene.Destroy(node);
    // Asked before the next frame: Destroy stops routines at once, though the node is freed later.
    EXPECT_FALSE(scene.Routines().IsRunning(again));
    Frame(scene, 0.1f);
    EXPECT_FALSE(scene.IsAlive(childId));
}

TEST_F(RoutineFixture, RoutineThatDeactivatesItsOwnNodeStopsCleanly) {
    owner.StartRoutine([](RoutineFixture* f) -> Routine {
        co_await NextFrame();
        // A running coroutine cannot be destroyed before it suspends, so the stop takes hold at
        // the next co_await and 2 is never pushed.
        f->node->SetActive(false);
        f->log.push_back(1);  // the rest of this step still runs, as in any engine
        co_await NextFrame();
        f->log.push_back(2);
    }(this));
    for (int i = 0; i < 4; ++i) Frame(scene, 0.1f);
    EXPECT_EQ(log, (std::vector<long>{1}));
}

TEST_F(RoutineFixture, StopByHandleAndStartOnInactiveNode) {
    RoutineHandle h = owner.StartRoutine([](RoutineFixture* f) -> Routine {
        co_await Wait(0.1f);
        f->log.push_back(1);
    }(this));
    owner.StopRoutine(h);
    Frame(scene, 0.5f);
    EXPECT_TRUE(log.empty());

    node->SetActive(false);
    LogCapture capture;
    RoutineHandle none = owner.StartRoutine([](RoutineFixture* f) -> Routine {
        f->log.push_back(9);
        co_return;
    }(this));
    // An empty handle comes back, and not even the first step has run, which on an active node
    // would have pushed 9 at once.
    EXPECT_FALSE(none);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineFixture, ExceptionIsReportedWithTheOwnerName) {
    LogCapture capture;
    owner.StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    // The exception must not leave Frame, or the test would end here; it is counted and logged
    // instead.
    Frame(scene, 0.1f);
    EXPECT_EQ(scene.Routines().FailureCount(), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "owner"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
}

}  // namespace
