/*
 * Checks how the hero walks, turns, changes speed, teleports, tames and opens boxes. The movement
 * tests build a lone hero on a small square of ground, set the input axes, step scene and physics
 * one frame at a time, and read back his position, yaw and animator speed. The others call Start
 * on the full game fixture first, then act through the hero's methods, the game's events and a
 * button pressed by name. His status links them: an action takes it, movement, taming and box
 * opening are refused while it is held, and a closing step returns it to FreeTime.
 */
#include "e2e/GameFixture.h"

#include "activities/PopTreasure.h"
#include "activities/TreasureBox.h"
#include "battle/EnemyMonster.h"
#include "battle/TamePointer.h"
#include "core/PoolManager.h"
#include "platform/SceneTestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/WidgetPress.h"
#include "player/HeroBuilder.h"
#include "ui/UIGamePlay.h"
#include "platform/pool/Pool.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/VirtualJoystick.h"
#include "world/GroundBox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::PlayerController;
using game::PlayerStatus;
using platform::Vector2;
using platform::Vector3;

constexpr float Step = 1.0f / 60.0f;

// The hero alone on one square of ground, 8 × 8 with its top at y = 0.
struct HeroOnGround {
    // Physics and input are declared ahead of the scene because members are destroyed in reverse
    // order: both must outlive the scene, which is handed pointers to them.
    platform::Physics physics;
    platform::Input input;
    platform::Scene scene{1};
    PlayerController* hero = nullptr;

    HeroOnGround() {
        scene.SetFacility(&physics);
        scene.SetFacility(&input);
        platform::Node* ground = scene.CreateNode("Ground");
        // The box is 1 unit high and centred on its node, so a node at y = -0.5 puts the top at 0.
        // The ground reaches from -4 to 4 on x and z.
        ground->SetPosition({0, -0.5f, 0});
        game::GroundBox::Add(*ground, {8, 1, 8}, platform::Color::Rgb(0x7ccf5a), platform::Color::Rgb(0x8a5a3b));
        hero = &game::HeroBuilder::Build(scene);
        hero->etcJoystick = &scene.CreateNode("JoyStick")->AddComponent<game::VirtualJoystick>();
        hero->PlayerStart();
        // One frame with no input runs before a test measures anything, and the hero is still at
        // the origin afterwards, which the distance checks rely on.
        Frame();
    }
    // The scene goes first, so the physics step works on what the hero did in this same frame.
    // Both advance by the same Step.
    void Frame() {
        testsupport::Frame(scene, Step);
        physics.Step(Step);
    }
    // Puts the axes back to zero at the end but runs no frame afterwards, so position, yaw and
    // animator values read next are still those of the last frame with the input held.
    void Hold(Vector2 axes, int frames) {
        input.SetAxes(axes);
        for (int i = 0; i < frames; ++i) Frame();
        input.SetAxes({});
    }
    Vector3 At() const { return hero->main->Position(); }
    float Yaw() const { return hero->main->Rotation().EulerAngles().y; }
    float SpeedParameter() const { return hero->animator->GetFloat(PlayerController::SpeedMoveAnim); }
};

// The critically damped step, written out: what the hero's turn must follow.
float Damped(float c, float g, float& v, float T, float t) {
    // Moves the target to within half a turn of the current angle. For c = 350 and g = 10 the
    // difference is 20, so g becomes 370 and the step climbs through north instead of falling by
    // 340. The result can therefore lie outside 0 to 360.
    g = c + platform::Mathf::DeltaAngle(c, g);
    T = std::max(0.0001f, T);
    float w = 2.0f / T, x = w * t;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float d = c - g, k = (v + w * d) * t;
    v = (v - w * k) * e;
    float r = g + (d + k) * e;
    // Both sides agree when the step has passed the target. Going from 0 to 90 with r = 91, both
    // are true, so the result is pinned to 90 and the velocity is cleared, or the next call would
    // carry on past it.
    if ((g - c > 0.0f) == (r > g)) {
        r = g;
        v = 0.0f;
    }
    return r;
}

TEST(PlayerMovement, AnyDeflectionWalksAtFullSpeed) {
    struct Case {
        Vector2 axes;
        float metresPerSecond;
        float speedParameter;
    };
    const Case cases[] = {
        {{1, 0}, 3.2f, 1.0f},
        {{0.05f, 0}, 3.2f, 1.0f},   // a tiny push is a full walk
        {{0.7f, 0.7f}, 3.2f, 1.0f},  // diagonals are not faster
        {{0, 0}, 0.0f, 0.0f},
        {{1e-7f, 0}, 0.0f, 0.0f},   // almost nothing is nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.axes.x << "," << c.axes.y);
        HeroOnGround h;
        h.Hold(c.axes, 30);
        // 30 frames are half a second, hence the factor 0.5: a full walk covers 1.6 units,
        // whatever the size or direction of the push.
        EXPECT_NEAR(Vector3::Distance(h.At(), {0, 0, 0}), c.metresPerSecond * 0.5f, 1e-3f);
        // Hold left the axes at zero, so they are set again before one more frame. The distance
        // was checked earlier, so this frame does not spoil it.
        h.input.SetAxes(c.axes);
        h.Frame();
        EXPECT_FLOAT_EQ(h.SpeedParameter(), c.speedParameter);
    }
}

TEST(PlayerMovement, TurnFollowsTheDampedSmootherTheShortWayRound) {
    HeroOnGround h;
    float v = 0.0f, yaw = 0.0f;
    h.input.SetAxes({1, 0});
    float previous = 0.0f;
    for (int i = 0; i < 60; ++i) {
        h.Frame();
        // The expected yaw and its velocity feed on their own earlier values, never on the hero's,
        // so a small error in his turn would add up over the 60 frames instead of being hidden.
        yaw = Damped(yaw, 90.0f, v, h.hero->turnSmoothTime, Step);
        EXPECT_NEAR(h.Yaw(), yaw, 0.05f) << "frame " << i;
        EXPECT_GE(h.Yaw(), previous - 1e-3f) << "no swinging back";
        EXPECT_LE(h.Yaw(), 90.0f + 1e-3f) << "no overshoot";
        previous = h.Yaw();
    }
    EXPECT_NEAR(h.Yaw(), 90.0f, 0.1f);
    EXPECT_NEAR(h.hero->main->Forward().x, 1.0f, 1e-3f) << "facing where he walks";

    // From 350° to 10° the turn goes through north, not round the back.
    h.hero->main->SetRotation(platform::Quaternion::Euler(0, 350, 0));
    // Cleared along with the sudden change of rotation, so that nothing kept from the first turn
    // enters the second.
    h.hero->_turnSmoothAngle = 0.0f;
    float target = 10.0f * platform::Mathf::Deg2Rad;
    // Sine goes on x and cosine on y because heading is measured from +z towards +x: {0, 1} is yaw
    // 0 and {1, 0} is yaw 90. Ten degrees gives about {0.17, 0.98}.
    h.input.SetAxes({std::sin(target), std::cos(target)});
    for (int i = 0; i < 60; ++i) {
        h.Frame();
        // Measured as a signed angle from north, 350° reads as -10, so the short way is one
        // unbroken range from -10 to 10. A turn round the back would leave it at once.
        float fromNorth = platform::Mathf::DeltaAngle(0.0f, h.Yaw());
        EXPECT_GE(fromNorth, -10.01f);
        EXPECT_LE(fromNorth, 10.01f);
    }
    EXPECT_NEAR(platform::Mathf::DeltaAngle(h.Yaw(), 10.0f), 0.0f, 0.1f);
}

TEST(PlayerMovement, StopsWhereTheProbeFindsNoGroundButKeepsTurning) {
    HeroOnGround h;
    // Unhindered, 120 frames at 3.2 units a second would take him 6.4 units, well past the edge at
    // z = 4, so stopping short must come from the probe.
    h.Hold({0, 1}, 120);  // two seconds toward an edge 4 units away
    float edge = h.At().z;
    EXPECT_GT(edge, 3.0f);
    EXPECT_LT(edge, 4.0f) << "the probe, ahead of his feet, stops him before the edge";
    EXPECT_FALSE(h.hero->LastProbeHit());
    EXPECT_NEAR(h.At().y, 0.0f, 1e-3f) << "still standing on the ground";

    // Pushing east along the edge: each frame the probe, still over the edge,
    // misses, so he stays put while he turns toward the east.
    float yaw = h.Yaw();
    // A single frame is enough: the new heading is about 79°, far from the 0° he faces, so even
    // the first damped step turns him by more than a degree.
    h.Hold({1, 0.2f}, 1);
    EXPECT_FLOAT_EQ(h.At().z, edge);
    EXPECT_FLOAT_EQ(h.At().x, 0.0f);
    EXPECT_GT(platform::Mathf::DeltaAngle(yaw, h.Yaw()), 1.0f);
}

TEST(PlayerMovement, ABusyHeroStandsStill) {
    for (PlayerStatus status : {PlayerStatus::TamePet, PlayerStatus::OpenTreasure, PlayerStatus::Fishing,
                                PlayerStatus::Battle, PlayerStatus::UIShow}) {
        HeroOnGround h;
        h.Hold({1, 0}, 10);
        Vector3 before = h.At();
        h.hero->SetStatus(status);
        EXPECT_TRUE(h.hero->BusyTime());
        // Half a second of input at right angles to the first walk. A free hero would move 1.6
        // units, so an exactly equal position shows that the input was ignored.
        h.Hold({0, 1}, 30);
        EXPECT_EQ(h.At(), before);
        EXPECT_FLOAT_EQ(h.SpeedParameter(), 1.0f) << "the walk parameter keeps its last value";
    }
}

TEST(PlayerMovement, LoadingAndTeleportingMakeHimBusy) {
    HeroOnGround h;
    // LoadMap and PlayerStart work as a pair: the first takes away gravity and freedom, the second
    // gives both back. The fixture has already called PlayerStart, so he begins free.
    h.hero->LoadMap();
    EXPECT_FALSE(h.hero->rd->useGravity);
    EXPECT_EQ(h.hero->playerStatus, PlayerStatus::UIShow);
    h.hero->PlayerStart();
    EXPECT_TRUE(h.hero->rd->useGravity);
    EXPECT_EQ(h.hero->playerStatus, PlayerStatus::FreeTime);
}

class PlayerInGame : public testsupport::GameFixture {
protected:
    float PetSpeed() { return Pets().at(0)->navMeshAgent->speed; }
    // Fires the cooldown event directly, one second per call, so a 180 s bonus can run out without
    // stepping any frames.
    void Tick(int times) {
        for (int i = 0; i < times; ++i) game::GameController::OnTriggerTimeCoolDown.Invoke(1.0f);
    }
};

TEST_F(PlayerInGame, BicycleAndSpeedBonusEachKeepTheOtherFast) {
    Start();
    PlayerController& hero = Hero();
    ASSERT_FLOAT_EQ(hero.speed, PlayerController::WalkSpeed);

    hero.Dapxe();
    EXPECT_TRUE(hero._hasBycicle);
    EXPECT_TRUE(hero.xeDap.at(0)->ActiveSelf());
    EXPECT_EQ(hero.animator->Controller(), hero.animDapXe);
    EXPECT_FLOAT_EQ(hero.speed, 6.4f);
    EXPECT_FLOAT_EQ(PetSpeed(), 6.4f);
    hero.VutXe();
    EXPECT_FALSE(hero.xeDap.at(0)->ActiveSelf());
    EXPECT_FLOAT_EQ(hero.speed, 3.2f);
    EXPECT_FLOAT_EQ(PetSpeed(), 3.2f);

    // Off the bicycle during the bonus: still fast.
    game::PopTreasure::OnClaimTreasureBoxSpeed.Invoke();
    EXPECT_FLOAT_EQ(game::UIManager::ins->gamePlay->timeSpeed, 180.0f);
    hero.Dapxe();
    hero.VutXe();
    EXPECT_FLOAT_EQ(hero.speed, 6.4f);
    // A second claim restarts the 180 s.
    Tick(100);
    game::PopTreasure::OnClaimTreasureBoxSpeed.Invoke();
    // The first claim had 80 s left after 100 ticks. Restarting at 180 leaves 1 after 179 more;
    // without a restart the bonus would already be over, and adding the times would leave 81.
    Tick(179);
    EXPECT_TRUE(hero._isUpSpeed);
    EXPECT_FLOAT_EQ(game::UIManager::ins->gamePlay->timeSpeed, 1.0f);
    // The bonus ends while he rides: still fast.
    hero.Dapxe();
    Tick(1);
    EXPECT_FALSE(hero._isUpSpeed);
    EXPECT_FLOAT_EQ(hero.speed, 6.4f);
    // Bonus and bicycle are now both gone, and only then does the speed drop to walking pace.
    hero.VutXe();
    EXPECT_FLOAT_EQ(hero.speed, 3.2f);

    // On foot, the bonus ending slows hero and pets again.
    game::PopTreasure::OnClaimTreasureBoxSpeed.Invoke();
    EXPECT_FLOAT_EQ(PetSpeed(), 6.4f);
    Tick(180);
    EXPECT_FLOAT_EQ(hero.speed, 3.2f);
    EXPECT_FLOAT_EQ(PetSpeed(), 3.2f);
    Tick(5);
    EXPECT_FLOAT_EQ(game::UIManager::ins->gamePlay->timeSpeed, 0.0f) << "unsubscribed once over";
}

TEST_F(PlayerInGame, TeleportOutAndArrival) {
    Start();
    PlayerController& hero = Hero();
    hero.TriggerGateTele();
    EXPECT_EQ(hero.playerStatus, PlayerStatus::UIShow);
    EXPECT_EQ(Gc().gameState, game::GameState::UIShow);
    EXPECT_FLOAT_EQ(hero.animator->GetFloat(PlayerController::SpeedMoveAnim), 0.0f);

    platform::RoutineHandle tele = hero.Tele();
    EXPECT_TRUE(hero.main->ActiveSelf());
    Seconds(0.15f);
    EXPECT_FALSE(hero.main->ActiveSelf()) << "he vanishes after the flash";
    auto* flash = hero.magicTele->GetComponent<platform::ParticleSystem>();
    EXPECT_TRUE(flash->IsAlive());
    EXPECT_EQ(hero.magicTele->Position(), hero.main->Position()) << "the flash is where he stood";
    EXPECT_TRUE(hero.IsRunning(tele));
    // This makes 0.55 s since Tele began. The routine outlasts his vanishing, so it must keep
    // running while his node is inactive.
    Seconds(0.4f);
    EXPECT_FALSE(hero.IsRunning(tele));

    hero.OnNewMap();
    Seconds(0.15f);
    EXPECT_TRUE(hero.main->ActiveSelf());
    EXPECT_EQ(hero.playerStatus, PlayerStatus::FreeTime);
    EXPECT_EQ(Gc().gameState, game::GameState::None);
    EXPECT_TRUE(hero.rd->useGravity);
    Seconds(1.5f);
    EXPECT_FALSE(flash->IsAlive()) << "the flash plays once";
}

}  // namespace

namespace {

class PlayerTaming : public testsupport::GameFixture {
protected:
    // A beaten wild monster of `species` with its taming marker, from their pools.
    game::EnemyMonster& Beaten(int species) {
        platform::Template monster("Wild", [](platform::Scene& scene, platform::Node* parent) {
            platform::Node* node = scene.CreateNode("Wild", parent);
            node->AddComponent<game::EnemyMonster>();
            return node;
        });
        platform::Node* node = game::PoolManager::ins->poolMonsterEnemy->Spawn(monster, {2, 0, 2});
        auto& enemy = *node->GetComponent<game::EnemyMonster>();
        // Points at the manager's own entry, not a copy, so the tests can read the outcome of
        // taming through Gm() at the same index.
        enemy.dataMonster = &Gm().monsterDatas.at(static_cast<size_t>(species));
        Gc().SpawnPointerTame(&enemy);
        return enemy;
    }
};

TEST_F(PlayerTaming, TamingUnlocksTheSpeciesAndReturnsMonsterAndMarker) {
    Start();
    auto* pools = game::PoolManager::ins;
    game::EnemyMonster& enemy = Beaten(3);
    ASSERT_NE(enemy.tamePointer, nullptr);
    // Fetched before taming, so the later pool check does not depend on the monster still pointing
    // to its marker.
    platform::Node* marker = &enemy.tamePointer->GetNode();
    ASSERT_FALSE(Gm().monsterDatas[3].haveOwned);
    // He must be riding beforehand, or the checks that the bicycle is put away and brought back
    // would show nothing.
    Hero().Dapxe();

    Hero().TamePet(&enemy);
    EXPECT_EQ(Hero().playerStatus, PlayerStatus::TamePet);
    EXPECT_EQ(Gc().gameState, game::GameState::UIShow);
    EXPECT_FALSE(Hero().xeDap[0]->ActiveSelf()) << "the bicycle is put away while he tames";
    Seconds(1.9f);
    EXPECT_FALSE(Gm().monsterDatas[3].haveOwned) << "the heart is still filling";
    // Together with the 1.9 s before, this brackets the end of taming between 1.9 and 2.1 s.
    Seconds(0.2f);
    EXPECT_TRUE(Gm().monsterDatas[3].haveOwned);
    EXPECT_TRUE(Gm().myCollectionDatas[3].unlock);
    EXPECT_FALSE(pools->poolMonsterEnemy->IsSpawned(&enemy.GetNode()));
    EXPECT_FALSE(pools->poolPointCoin->IsSpawned(marker));
    // The tame popup holds him while it is up; closing it hands him back.
    EXPECT_EQ(Hero().playerStatus, PlayerStatus::UIShow) << "the tame popup is up";
    ASSERT_EQ(platform::ui::PressWidget(game->GetScene(), "PopTame/BtnClose"), platform::ui::PressResult::Pressed);
    EXPECT_EQ(Hero().playerStatus, PlayerStatus::FreeTime) << "the tame popup gives him back";
    EXPECT_TRUE(Hero().xeDap[0]->ActiveSelf()) << "still riding";
}

TEST_F(PlayerTaming, ABusyHeroNeitherTamesNorOpensABox) {
    Start();
    game::EnemyMonster& enemy = Beaten(3);
    auto& box = game->GetScene().CreateNode("Box")->AddComponent<game::TreasureBox>();

    Hero().OpenTreasureBox(&box);
    EXPECT_EQ(Hero().playerStatus, PlayerStatus::OpenTreasure);
    EXPECT_EQ(game::PopupManager::ins->current, game::MenuPopup::Treasure);
    EXPECT_EQ(game::PopupManager::ins->treasure->treasureBox, &box);

    Hero().TamePet(&enemy);
    EXPECT_EQ(Hero().playerStatus, PlayerStatus::OpenTreasure);
    // Longer than the 2.1 s within which a taming finishes, so one wrongly started would have
    // unlocked the species by now.
    Seconds(2.5f);
    EXPECT_FALSE(Gm().monsterDatas[3].haveOwned);

    // The second box is refused too: the popup must still hold the first one, since replacing it
    // would switch the box while the popup is open.
    auto& other = game->GetScene().CreateNode("Other box")->AddComponent<game::TreasureBox>();
    Hero().OpenTreasureBox(&other);
    EXPECT_EQ(game::PopupManager::ins->treasure->treasureBox, &box);

    Hero().ExitTreasure();
    EXPECT_EQ(Hero().playerStatus, PlayerStatus::FreeTime);
    EXPECT_EQ(Gc().gameState, game::GameState::None);
}

}  // namespace
