// The first-run tutorial on the real game over the shipped content: the chain a new
// player walks through, what a restart in the middle brings back, and the switch
// that turns it all off.
#include "../e2e/GameFixture.h"

#include "battle/BattleTutorial.h"
#include "core/Prefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/WidgetPress.h"
#include "tutorial/TutorialController.h"
#include "tutorial/Tu_DragMove.h"
#include "tutorial/Tu_Evolve.h"
#include "ui/PopEvolve.h"
#include "ui/PopTame.h"
#include "ui/PopupManager.h"
#include "ui/UIGamePlay.h"
#include "world/Gatetutorial.h"
#include "world/HealthAreaTutorial.h"

#include <gtest/gtest.h>

namespace {

using game::TutorialNode;
using State = game::TutorialNode::State;
using platform::Vector3;
using platform::ui::PressResult;
using platform::ui::PressWidget;

// Each test body makes its own Start(), so the flag set in SetUp() is in place before the first
// start. Tests read progress twice: live from the controller and as a number in the preference
// store.
class TutorialChain : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        keepTutorialOverlays = true;
    }

    // Reads the singleton on each call. Tests here start the game more than once, so don't keep
    // the reference across a Start().
    game::TutorialController& T() const { return *game::TutorialController::ins; }
    static bool Shown(const platform::Node* node) { return node != nullptr && node->ActiveInHierarchy(); }
    // The hint is tested for null first because Shown() would check too late: GetNode() is already
    // called on it to build the argument.
    bool DragShown() const { return T().move.dragMove != nullptr && Shown(&T().move.dragMove->GetNode()); }
    bool EvolveShown() const { return T().evolve.tuEvolve != nullptr && Shown(&T().evolve.tuEvolve->GetNode()); }
    // A missing key reads as 0, the same number as a step that has not started. Otherwise 1 is
    // started, 2 is running and 3 is ended.
    static int Saved(const char* key) { return platform::Prefs::GetInt(key, 0); }

    bool WalkTo(Vector3 target, float reach = 0.6f, float seconds = 20.0f) {
        return SteerTo(target, reach, seconds, [this] { game->Frame(Step); });
    }

    // Needs a started game whose scene holds a BattleTutorial, since the pointer is dereferenced
    // at once.
    game::BattleTutorial& Battle() const { return *game->GetScene().FindObjectOfType<game::BattleTutorial>(true); }
};

// Ending one step is what starts the next: move, battle, unlock, healing. The stages below
// therefore depend on their order, and the evolve overlay comes in between once the battle is won.
TEST_F(TutorialChain, AFreshInstallWalksTheChainFromTheDragHintToTheHealingPoint) {
    Start();
    ASSERT_TRUE(DragShown()) << "the drag hint greets a first start";
    EXPECT_EQ(T().move.state, State::Start);
    EXPECT_EQ(Saved("tutorial_move"), 1);
    // This protection lasts until the battle step ends, and is checked again there.
    EXPECT_TRUE(T().Immortal());
    EXPECT_FALSE(T().CanShowEvolve());
    EXPECT_FALSE(T().CanShowHeallingButton());

    ASSERT_EQ(PressWidget(game->GetScene(), "BtnTutorialMove"), PressResult::Pressed);
    EXPECT_FALSE(DragShown());
    EXPECT_EQ(Saved("tutorial_move"), 3);
    EXPECT_EQ(T().battle.state, State::Start) << "ending the move step starts the battle step";
    EXPECT_TRUE(Shown(T().battle.arrow));
    EXPECT_TRUE(Shown(game::UIManager::ins->joyStick));

    game::BattleTutorial& battle = Battle();
    ASSERT_TRUE(WalkTo(battle.GetNode().Position(), 0.4f));
    EXPECT_TRUE(RunUntil([&] { return battle.isFight; }, 120));
    EXPECT_EQ(T().battle.state, State::Running);
    // The arrow goes when the fight begins, not when it is won, so the step is Running with no
    // hint on screen.
    EXPECT_FALSE(Shown(T().battle.arrow));
    // The limit is in frames: 60 * 60 is 3600, a minute of play at 60 frames a second. The wait
    // ends as soon as the step does.
    ASSERT_TRUE(RunUntil([&] { return T().battle.state == State::End; }, 60 * 60)) << "the tutorial battle is won";
    EXPECT_EQ(Saved("tutorial_battle"), 3);
    EXPECT_FALSE(T().Immortal());
    EXPECT_EQ(T().unlockNew.state, State::Start);
    EXPECT_TRUE(Shown(T().unlockNew.unlockNew));

    // The first pet can evolve now: the evolve overlay holds the game until its
    // popup closes.
    ASSERT_TRUE(EvolveShown());
    EXPECT_EQ(Gc().gameState, game::GameState::Tutorial);
    // This one press hides the overlay, saves the step as ended and opens the evolve popup, yet
    // the game stays held until that popup is closed.
    ASSERT_EQ(PressWidget(game->GetScene(), "BtnTutorialEvolve"), PressResult::Pressed);
    EXPECT_FALSE(EvolveShown());
    EXPECT_TRUE(T().completeEvolve);
    EXPECT_EQ(Saved("tutorial_evolve"), 3);
    EXPECT_TRUE(game::PopupManager::ins->evolve->Showing());
    Seconds(0.6f);  // the popup grows in
    EXPECT_TRUE(game::PopupManager::ins->evolve->Showing());
    EXPECT_FALSE(game::PopupManager::ins->tame->Showing());
    ASSERT_EQ(PressWidget(game->GetScene(), "PopEvolve/Bg/BtnClose"), PressResult::Pressed);
    EXPECT_EQ(Gc().gameState, game::GameState::None) << "closing the popup gives the joystick back";
    // A taming may have come up meanwhile; it is not what this walk is about.
    if (game::PopupManager::ins->tame->Showing()) PressWidget(game->GetScene(), "PopTame/BtnClose");

    auto* gate = game->GetScene().FindObjectOfType<game::Gatetutorial>(true);
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(Shown(&gate->GetNode())) << "winning the battle shows the tutorial gate";
    gate->TriggerGate();  // the hero steps on it and starts paying
    EXPECT_EQ(T().unlockNew.state, State::End) << "paying at the gate ends the unlock step";
    EXPECT_FALSE(Shown(T().unlockNew.unlockNew));
    EXPECT_EQ(T().healling.state, State::Start);
    EXPECT_TRUE(Shown(T().healling.healling));

    T().healling.End();  // the healing area's own trigger is covered below
    EXPECT_FALSE(Shown(T().healling.healling));
    EXPECT_TRUE(T().CanShowHeallingButton());
}

TEST_F(TutorialChain, EnteringTheTutorialHealingAreaEndsTheHealingStepAndMarksTheFirstStart) {
    Start();
    auto* area = game->GetScene().FindObjectOfType<game::HealthAreaTutorial>(true);
    ASSERT_NE(area, nullptr);
    // Started by hand to skip the earlier steps. The area ends only a healing step whose turn has
    // come; from None the trigger would leave it at None.
    T().healling.Start();
    area->TriggerPlayer();
    EXPECT_EQ(T().healling.state, State::End);
    EXPECT_EQ(game::Prefs::FIRSTSTART(), 1);
    EXPECT_TRUE(T().CanShowHeallingButton());
}

// What each saved state brings back at the next start.
TEST_F(TutorialChain, ARestartInTheMiddleResumesTheChainWhereItStopped) {
    // The three numbers are written to the store before the restart; the four flags are what must
    // be visible after it.
    struct Case {
        const char* what;
        int move, battle, unlock;
        bool drag, arrow, unlockHint, gate;
    };
    const Case cases[] = {
        {"quit on the drag hint", 1, 0, 0, true, false, false, false},
        {"quit on the way to the battle", 3, 1, 0, false, true, false, false},
        {"quit while fighting", 3, 2, 0, false, false, false, false},
        {"quit on the way to the gate", 3, 3, 1, false, false, true, true},
        {"quit after paying at the gate", 3, 3, 3, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old game is destroyed before its folder is deleted, so each case begins with an
        // empty store and nothing carries over from the one before.
        game.reset();
        std::filesystem::remove_all(dataDir);
        Start();
        // Written after the first start, because a fresh start itself saves tutorial_move as 1 and
        // would overwrite an earlier value.
        platform::Prefs::SetInt("tutorial_move", c.move);
        platform::Prefs::SetInt("tutorial_battle", c.battle);
        platform::Prefs::SetInt("tutorial_unlock_new", c.unlock);
        game->SetPaused(true);
        // The folder is kept this time, so this start meets the saved numbers. With 3, 3, 1 the
        // move and battle steps are over, and the unlock hint and the gate both show.
        Start();
        EXPECT_EQ(DragShown(), c.drag);
        EXPECT_EQ(Shown(T().battle.arrow), c.arrow);
        EXPECT_EQ(Shown(T().unlockNew.unlockNew), c.unlockHint);
        // The search has to find a hidden gate too: in the first three cases it exists but is not
        // shown.
        auto* gate = game->GetScene().FindObjectOfType<game::Gatetutorial>(true);
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(Shown(&gate->GetNode()), c.gate) << "the gate is never lost once the battle is won";
        EXPECT_EQ(!Battle().MonsterAlive().empty(), c.battle != 3) << "the tutorial battle spawns until it is won";
        if (c.drag) {
            ASSERT_EQ(PressWidget(game->GetScene(), "BtnTutorialMove"), PressResult::Pressed);
            EXPECT_EQ(T().battle.state, State::Start);
        }
    }
}

TEST_F(TutorialChain, EndingAStepAgainNeverRestartsALaterOne) {
    // A gate opened by video ends the unlock and the healing step every time.
    Start();
    platform::Prefs::SetInt("tutorial_battle", 3);
    T().FirstLoad();
    T().unlockNew.Start();
    T().unlockNew.End();
    T().healling.End();
    // The repeat under test: the first End() started the healing step, which has since ended, and
    // this one must not start it again.
    T().unlockNew.End();
    EXPECT_EQ(T().healling.state, State::End);
    EXPECT_FALSE(Shown(T().healling.healling));
    EXPECT_TRUE(T().CanShowHeallingButton());
}

TEST_F(TutorialChain, SkippingTheTutorialRunsNoStepAndLiftsEveryRule) {
    Start();
    // Gets the chain moving first, so the skip is applied with the battle step already started.
    PressWidget(game->GetScene(), "BtnTutorialMove");
    T().skipTutorial = true;
    T().FirstLoad();
    EXPECT_FALSE(T().Immortal()) << "pets can die";
    EXPECT_TRUE(T().CanShowEvolve());
    EXPECT_TRUE(T().CanShowHeallingButton());
    EXPECT_TRUE(T().CanShowCollectionButton());
    EXPECT_TRUE(T().completeEvolve);
    EXPECT_FALSE(T().firstSendToCollection);
    EXPECT_FALSE(DragShown());
}

TEST_F(TutorialChain, ClearAllForgetsEveryStep) {
    Start();
    // Leaves something to forget: the move step is now saved as 3 and the battle step as 1.
    ASSERT_EQ(PressWidget(game->GetScene(), "BtnTutorialMove"), PressResult::Pressed);
    T().ClearAll();
    for (const char* key : {"tutorial_move", "tutorial_battle", "tutorial_unlock_new", "tutorial_healing",
                            "tutorial_evolve", "tutorial_inventory"}) {
        // Asks for the key itself, since Saved() would give 0 both for a removed key and for a
        // stored 0.
        EXPECT_FALSE(platform::Prefs::HasKey(key)) << key;
    }
}

}  // namespace
