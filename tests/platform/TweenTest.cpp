#include "SceneTestSupport.h"

#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>

using namespace platform;
using testsupport::Frame;

namespace {

struct TweenFixture : ::testing::Test {
    Scene scene;
    Node* node = scene.CreateNode("mover");
    Tweens& tweens = scene.GetTweens();
};

TEST_F(TweenFixture, MoveReachesTargetExactlyWithDefaultOutQuad) {
    tweens.Move(node, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Frame(scene, 0.5f);
    EXPECT_NEAR(node->Position().x, 5.0f, 1e-4f);
    Frame(scene, 0.6f);
    EXPECT_EQ(node->Position(), (Vector3{10, 0, 0}));

    // Out-quad is the default: ahead of linear at the midpoint.
    node->SetPosition({});
    tweens.Move(node, {10, 0, 0}, 1.0f);
    Frame(scene, 0.5f);
    EXPECT_NEAR(node->Position().x, 7.5f, 1e-4f);
}

TEST_F(TweenFixture, EasingCurvesStartAndEndInPlace) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBack, Ease::OutBack,
                   Ease::InOutBack, Ease::OutBounce, Ease::OutElastic}) {
        EXPECT_FLOAT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(e, 1.0f), 1.0f);
    }
}

TEST_F(TweenFixture, CompletionCallbacksRunOnceInOrder) {
    std::string order;
    auto& seq = tweens.Sequence();
    seq.Append(MakeMove(node, {1, 0, 0}, 0.2f))
        .AppendCallback([&] { order += "a"; })
        .AppendInterval(0.1f)
        .AppendCallback([&] { order += "b"; })
        .Append(MakeScale(node, {2, 2, 2}, 0.2f))
        .OnComplete([&] { order += "c"; });
    for (int i = 0; i < 20; ++i) Frame(scene, 0.05f);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(node->LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenFixture, KillWithoutCompletionNeverCallsBack) {
    int completed = 0;
    TweenHandle h = tweens.Move(node, {4, 0, 0}, 1.0f).OnComplete([&] { ++completed; }).Handle();
    Frame(scene, 0.25f);
    tweens.Kill(h, false);
    for (int i = 0; i < 10; ++i) Frame(scene, 0.25f);
    EXPECT_EQ(completed, 0);
    EXPECT_LT(node->Position().x, 4.0f);

    TweenHandle k = tweens.Move(node, {8, 0, 0}, 1.0f).OnComplete([&] { ++completed; }).Handle();
    tweens.Kill(k, true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(node->Position().x, 8.0f);
    tweens.Kill(k, true);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, DelayJumpAndCounters) {
    float value = 0.0f;
    tweens.Float(0.0f, 100.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear).SetDelay(0.5f);
    Frame(scene, 0.25f);
    EXPECT_EQ(value, 0.0f);
    Frame(scene, 0.5f);
    EXPECT_NEAR(value, 25.0f, 1e-3f);

    // A jump peaks at its height halfway through one hop and lands on the target.
    tweens.Jump(node, {2, 0, 0}, 3.0f, 1, 1.0f);
    Frame(scene, 0.5f);
    EXPECT_NEAR(node->Position().y, 3.0f, 1e-3f);
    Frame(scene, 0.6f);
    EXPECT_EQ(node->Position(), (Vector3{2, 0, 0}));
}

// A looping tween, yoyo, over hundreds of loops, taken in frames and in long
// jumps: each value is where its loop stands, going out on even loops and back
// on odd ones.
TEST_F(TweenFixture, ALoopingTweenWrapsAtEveryLoopHoweverLongItRuns) {
    constexpr float Duration = 0.45f;
    float value = -1.0f;
    tweens.Float(0.0f, 1.0f, Duration, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(-1, true);
    float elapsed = 0.0f;  // kept the way the tween keeps its own, in the same float steps
    int checked = 0;
    auto step = [&](float dt) {
        Frame(scene, dt);
        elapsed += dt;
        const double loops = std::floor(static_cast<double>(elapsed) / Duration);
        const double along = static_cast<double>(elapsed) / Duration - loops;
        if (along < 1e-3 || along > 1.0 - 1e-3) return;  // on a loop's edge either side is right
        const double want = static_cast<long long>(loops) % 2 == 0 ? along : 1.0 - along;
        EXPECT_NEAR(value, want, 2e-3) << "at " << elapsed << " s, loop " << loops;
        ++checked;
    };
    for (float jump : {0.0f, 0.2f, 37.3f, 411.07f}) {
        step(jump > 0.0f ? jump : 1.0f / 60.0f);
        for (int i = 0; i < 120; ++i) step(1.0f / 60.0f);
    }
    EXPECT_GT(checked, 400) << "the edges are skipped, not everything";
}

// A loop paused while its widget is hidden leaves it where it stood and goes on
// from there once shown: hidden by its parent too, and a loop watching another
// node that goes away runs on instead of reading a node that is gone.
TEST_F(TweenFixture, ALoopPausedWhileHiddenGoesOnFromWhereItStood) {
    Node* panel = scene.CreateNode("panel");
    node->SetParent(panel);
    tweens.MoveLocal(node, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(-1, true).PauseWhileHidden(node);
    Frame(scene, 0.25f);
    EXPECT_NEAR(node->LocalPosition().x, 2.5f, 1e-4f);
    node->SetActive(false);
    for (int i = 0; i < 10; ++i) Frame(scene, 0.1f);
    EXPECT_NEAR(node->LocalPosition().x, 2.5f, 1e-4f);
    node->SetActive(true);
    panel->SetActive(false);
    Frame(scene, 0.5f);
    EXPECT_NEAR(node->LocalPosition().x, 2.5f, 1e-4f);
    panel->SetActive(true);
    Frame(scene, 0.25f);
    EXPECT_NEAR(node->LocalPosition().x, 5.0f, 1e-4f);
    Frame(scene, 1.0f);  // past the turn: on its way back
    EXPECT_NEAR(node->LocalPosition().x, 5.0f, 1e-4f);
    EXPECT_EQ(tweens.ActiveCount(), 1);

    Node* other = scene.CreateNode("other");
    Node* watcher = scene.CreateNode("watcher");
    tweens.MoveLocal(other, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).PauseWhileHidden(watcher);
    scene.DestroyImmediate(watcher);
    Frame(scene, 0.5f);
    EXPECT_NEAR(other->LocalPosition().x, 2.0f, 1e-4f);
}

TEST_F(TweenFixture, DestroyedNodeKillsItsTweens) {
    int completed = 0;
    tweens.Move(node, {1, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    scene.Destroy(node);
    Frame(scene, 0.1f);
    for (int i = 0; i < 20; ++i) Frame(scene, 0.1f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
