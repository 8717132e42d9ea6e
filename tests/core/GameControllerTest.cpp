/*
 * Tests the game controller at two scales. A bare scene with the controller, joystick and HUD
 * covers the state changes, the one-second tick and the coin bonus that counts down on that tick;
 * the whole game from GameFixture covers pet spawning, revival and random ground points. Results
 * are read from callbacks, event subscriptions and pool counts. The tick event is static and may
 * have other listeners, so its listener count is compared with a value taken beforehand.
 */
#include "e2e/GameFixture.h"

#include "activities/PopTreasure.h"
#include "core/PoolManager.h"
#include "platform/SceneTestSupport.h"
#include "platform/pool/Pool.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace {

using game::GameController;
using game::GameState;

// A game scene with only the controller and the interface's joystick and HUD.
struct ControllerScene {
    platform::Scene scene{1};
    GameController* gc = nullptr;
    game::UIManager* ui = nullptr;
    platform::Node* stick = nullptr;
    int onCalls = 0;
    int exitCalls = 0;

    ControllerScene() {
        gc = &scene.CreateNode("GameController")->AddComponent<GameController>();
        platform::Node* canvas = scene.CreateNode("Canvas");
        ui = &canvas->AddComponent<game::UIManager>();
        ui->gamePlay = &scene.CreateNode("GamePlay", canvas)->AddComponent<game::UIGamePlay>();
        stick = scene.CreateNode("JoyStick", canvas);
        ui->joyStick = stick;
        // Both callbacks hold this object's address, so a ControllerScene must stay where it was
        // built and not be copied.
        gc->gameOnState = [this] { ++onCalls; };
        gc->gameExitState = [this] { ++exitCalls; };
        // One frame lets the added components start before a test touches them.
        testsupport::Frame(scene, 1.0f / 60.0f);
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest whole frame, so a product that falls just under a whole
        // number loses no frame.
        for (int i = 0, n = static_cast<int>(s * 60.0f + 0.5f); i < n; ++i) testsupport::Frame(scene, 1.0f / 60.0f);
    }
};

TEST(GameControllerState, EachStateSetsTheJoystickAndTellsTheHud) {
    // The last two columns count calls: entering None calls gameExitState, entering another state
    // calls gameOnState, and a change refused by Tutorial calls neither.
    struct Case {
        GameState from;
        bool stickBefore;
        GameState to;
        GameState after;
        bool stickAfter;
        int on;
        int exit;
    };
    const Case cases[] = {
        {GameState::UIShow, false, GameState::None, GameState::None, true, 0, 1},
        {GameState::None, true, GameState::UIShow, GameState::UIShow, false, 1, 0},
        // A battle leaves the joystick as it was: he keeps walking.
        {GameState::None, true, GameState::OnBattle, GameState::OnBattle, true, 1, 0},
        {GameState::UIShow, false, GameState::OnBattle, GameState::OnBattle, false, 1, 0},
        {GameState::None, true, GameState::Dead, GameState::Dead, false, 1, 0},
        {GameState::None, true, GameState::Tutorial, GameState::Tutorial, false, 1, 0},
        // Tutorial holds: nothing else gets through.
        {GameState::Tutorial, false, GameState::None, GameState::Tutorial, false, 0, 0},
        {GameState::Tutorial, false, GameState::UIShow, GameState::Tutorial, false, 0, 0},
        {GameState::Tutorial, true, GameState::OnBattle, GameState::Tutorial, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << static_cast<int>(c.from) << " to " << static_cast<int>(c.to));
        ControllerScene s;
        // Written straight to the field so that the starting state moves no joystick and adds no
        // call to the counters.
        s.gc->gameState = c.from;
        s.stick->SetActive(c.stickBefore);
        s.gc->SetGameState(c.to);
        EXPECT_EQ(s.gc->gameState, c.after);
        EXPECT_EQ(s.stick->ActiveSelf(), c.stickAfter);
        EXPECT_EQ(s.onCalls, c.on);
        EXPECT_EQ(s.exitCalls, c.exit);
    }
}

TEST(GameControllerState, CallbacksNobodySetAreSkipped) {
    ControllerScene s;
    s.gc->gameOnState = nullptr;
    s.gc->gameExitState = nullptr;
    // UIShow reaches for gameOnState and None for gameExitState, so the pair tries both empty
    // callbacks.
    s.gc->SetGameState(GameState::UIShow);
    s.gc->SetGameState(GameState::None);
    EXPECT_EQ(s.gc->gameState, GameState::None);
}

TEST(GameControllerTick, OncePerSecondOfGameTimeAndNotWhilePaused) {
    ControllerScene s;
    int ticks = 0;
    auto subscription = GameController::OnTriggerTimeCoolDown.Subscribe([&ticks](float t) {
        EXPECT_FLOAT_EQ(t, 1.0f);
        ++ticks;
    });
    s.Seconds(10.0f);
    EXPECT_EQ(ticks, 10);
    s.scene.GetClock().SetPaused(true);
    s.Seconds(5.0f);
    EXPECT_EQ(ticks, 10);
    s.scene.GetClock().SetPaused(false);
    // 6000 frames must give exactly 100 more ticks. If each tick threw away its overshoot and took
    // 61 frames, only 98 would come.
    s.Seconds(100.0f);
    EXPECT_EQ(ticks, 110) << "frames of 1/60 s do not make the tick drift";
}

TEST(GameControllerCoinBonus, ASecondClaimRestartsTheSameBonus) {
    ControllerScene s;
    EXPECT_FLOAT_EQ(s.gc->RateCoinUp(), 1.0f);
    const int listenersBefore = GameController::OnTriggerTimeCoolDown.Count();

    game::PopTreasure::OnClaimTreasureBoxCoin.Invoke();
    EXPECT_FLOAT_EQ(s.gc->RateCoinUp(), 1.5f);
    EXPECT_FLOAT_EQ(s.ui->gamePlay->timeCoin, 300.0f);
    s.Seconds(100.0f);
    EXPECT_FLOAT_EQ(s.gc->CoinBonusLeft(), 200.0f);

    // 200 s are left here; the claim sets the time back to 300 rather than adding up to 500, and
    // reuses the listener already subscribed.
    game::PopTreasure::OnClaimTreasureBoxCoin.Invoke();
    EXPECT_EQ(GameController::OnTriggerTimeCoolDown.Count(), listenersBefore + 1) << "subscribed once";
    EXPECT_FLOAT_EQ(s.gc->CoinBonusLeft(), 300.0f);
    s.Seconds(299.0f);
    EXPECT_TRUE(s.gc->CoinBonusRunning());
    EXPECT_FLOAT_EQ(s.gc->RateCoinUp(), 1.5f);
    EXPECT_FLOAT_EQ(s.ui->gamePlay->timeCoin, 1.0f);
    // The last second ends the bonus, which also takes its listener off the tick and so brings the
    // count back to where it began.
    s.Seconds(1.0f);
    EXPECT_FALSE(s.gc->CoinBonusRunning()) << "ends 300 s after the second claim";
    EXPECT_FLOAT_EQ(s.gc->RateCoinUp(), 1.0f);
    EXPECT_EQ(GameController::OnTriggerTimeCoolDown.Count(), listenersBefore);
}

class GameControllerSpawn : public testsupport::GameFixture {};

TEST_F(GameControllerSpawn, EmptyOrLockedSlotsSpawnNothing) {
    Start();
    int raised = 0;
    auto subscription = GameController::OnPetSpawn.Subscribe([&raised](game::Pet*) { ++raised; });
    platform::Pool* pets = game::PoolManager::ins->poolPet;
    const int spawned = pets->SpawnedCount();

    // A first run: slot 1 is open and empty (idPet -1).
    game::MySquad& empty = Gm().squadPetUse.at(1);
    ASSERT_TRUE(empty.unlock);
    ASSERT_EQ(empty.idPet, -1);
    Gc().SpawnPet(empty, true, true);

    // A copy, so locking it leaves the real squad alone. Its pet id is still valid, which makes
    // the lock the only reason to refuse.
    game::MySquad locked = Gm().squadPetUse.at(0);
    locked.unlock = false;
    Gc().SpawnPet(locked, false, false);

    EXPECT_EQ(raised, 0);
    EXPECT_EQ(pets->SpawnedCount(), spawned);
    EXPECT_EQ(empty.monster, nullptr);
    EXPECT_EQ(Pets().size(), 1u);
}

TEST_F(GameControllerSpawn, ReplacingASlotsPetSwapsItInTheSquad) {
    Start();
    // A reference into the squad, so the pointer read after the swap is the one the controller
    // stored.
    game::MySquad& slot = Gm().squadPetUse.at(0);
    auto* old = slot.monster;
    ASSERT_NE(old, nullptr);
    game::Pet* raised = nullptr;
    auto subscription = GameController::OnPetSpawn.Subscribe([&raised](game::Pet* p) { raised = p; });

    Gc().SpawnPetReplace(slot);
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(slot.monster, raised);
    EXPECT_EQ(raised->squadPetUse, &slot);
    auto squad = Pets();
    ASSERT_EQ(squad.size(), 1u) << "the old pet left the squad list, the new one joined it";
    EXPECT_EQ(squad[0], raised);
    EXPECT_LE(Flat(raised->GetNode().Position(), HeroPosition()), 1.0f);
    // The smoke is spawned from poolCoin, so it shows up in the coin count until it is returned.
    EXPECT_EQ(game::PoolManager::ins->poolCoin->SpawnedCount(), 1) << "it arrives in a puff of smoke";
    Seconds(2.1f);
    EXPECT_EQ(game::PoolManager::ins->poolCoin->SpawnedCount(), 0) << "the smoke is taken back after 2 s";
}

TEST_F(GameControllerSpawn, RevivingOnTheHealingPointPutsTheHeroThereFree) {
    Start();
    // Walks the hero away first, so that finding him on the healing point proves he was moved.
    Walk({0, -1}, 1.5f);
    Hero().SetStatus(game::PlayerStatus::UIShow);
    Gc().SetGameState(GameState::UIShow);

    Gc().ReviveOnHealingPoint();
    EXPECT_LT(Flat(HeroPosition(), Map().GetAreaRevive()), 0.01f);
    EXPECT_EQ(Hero().playerStatus, game::PlayerStatus::FreeTime);
    EXPECT_EQ(Gc().gameState, GameState::None);
}

TEST_F(GameControllerSpawn, RandomNavSpherePointsLieNearTheOriginOnTheGround) {
    Start();
    for (int i = 0; i < 50; ++i) {
        platform::Vector3 p = GameController::RandomNavSphere({3, 0, -2}, 2.0f);
        // The small margin allows for rounding at the rim of the circle.
        EXPECT_LE(Flat(p, {3, 0, -2}), 2.0f + 1e-3f);
        EXPECT_NEAR(p.y, 0.0f, 0.3f);
    }
}

}  // namespace
