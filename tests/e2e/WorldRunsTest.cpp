// The world runs: the whole game headless from an empty data folder, driven by the
// joystick axes the way a player drives it.
#include "GameFixture.h"

#include "platform/math/Mathf.h"
#include "platform/nav/NavAgent.h"
#include "ui/UIManager.h"
#include "world/Gate.h"
#include "world/LandControl.h"

#include <cmath>

namespace {

using platform::Vector2;
using platform::Vector3;

class WorldRuns : public testsupport::GameFixture {
protected:
    float Yaw() const { return Hero().main->Rotation().EulerAngles().y; }

    game::LandControl& Land(int index) const { return *Map().allLandInMap.at(static_cast<size_t>(index)); }

    // Opens `target` through the gate of `owner` that leads there, as paying it does.
    void OpenThroughGate(int owner, int target) {
        for (game::Gate* gate : Land(owner).allGateInLand) {
            if (gate->landOpen == &Land(target)) {
                gate->OpenGateLand();
                Seconds(0.5f);  // the land grows in
                return;
            }
        }
        FAIL() << "land " << owner << " has no gate to land " << target;
    }
};

TEST_F(WorldRuns, FirstRunStartsOnMapOneWithTheStarterPetBesideTheHero) {
    Start();
    EXPECT_EQ(Gm().mapChoice, 1);
    EXPECT_EQ(Map().GetNode().Name(), "World 1");
    EXPECT_EQ(Gc().gameState, game::GameState::None);
    EXPECT_EQ(Hero().playerStatus, game::PlayerStatus::FreeTime);
    EXPECT_LT(Flat(HeroPosition(), Map().GetAreaRevive()), 0.01f);
    EXPECT_NEAR(HeroPosition().y, 0.0f, 0.05f) << "he stands on the ground";

    auto pets = Pets();
    ASSERT_EQ(pets.size(), 1u) << "one pet for the one occupied slot of a first run";
    EXPECT_EQ(pets[0]->dataMonster->idMonster, 0);
    EXPECT_LE(Flat(pets[0]->GetNode().Position(), HeroPosition()), 1.0f);

    // He walks south for two seconds; the pet comes along and stops near him.
    Vector3 petStart = pets[0]->GetNode().Position();
    float farthest = 0.0f;
    game->GetInput().SetAxes({0, -1});
    for (int i = 0; i < 120; ++i) {
        game->Frame(Step);
        farthest = std::max(farthest, Flat(pets[0]->GetNode().Position(), HeroPosition()));
    }
    game->GetInput().SetAxes({});
    EXPECT_NEAR(HeroPosition().z, -6.4f, 0.1f);
    Seconds(1.5f);
    float settled = Flat(pets[0]->GetNode().Position(), HeroPosition());
    EXPECT_GT(Flat(pets[0]->GetNode().Position(), petStart), 4.0f) << "the pet followed";
    EXPECT_LT(farthest, 3.5f) << "it kept up while he walked";
    EXPECT_GE(settled, 1.2f) << "it stops short of him";
    EXPECT_LE(settled, 2.3f) << "it stops within reach of him";
}

TEST_F(WorldRuns, HeroStopsAtTheEdgeOfAClosedLandButStillTurns) {
    Start();
    ASSERT_FALSE(Land(1).CanShowHide());
    EXPECT_FALSE(Land(1).GetNode().ActiveSelf()) << "a closed land is hidden, bridge and all";

    // East, toward the gate of land 1: he walks to the edge and stays there.
    Walk({1, 0}, 5.0f);
    float edge = HeroPosition().x;
    EXPECT_GT(edge, 10.8f);
    EXPECT_LT(edge, 12.0f) << "he never steps past the edge of his land";
    EXPECT_FALSE(Hero().LastProbeHit());
    Walk({1, 0}, 1.0f);
    EXPECT_FLOAT_EQ(HeroPosition().x, edge);

    // Turning back: in the first frame the probe still looks over the edge, so he
    // does not move, but he turns.
    float yaw = Yaw();
    game->GetInput().SetAxes({-1, 0});
    game->Frame(Step);
    EXPECT_FLOAT_EQ(HeroPosition().x, edge);
    EXPECT_GT(std::abs(platform::Mathf::DeltaAngle(yaw, Yaw())), 1.0f);
    Seconds(0.5f);
    game->GetInput().SetAxes({});
    EXPECT_LT(HeroPosition().x, edge - 0.5f) << "facing his own land again, he walks";

    // Once the gate has opened land 1, its bridge carries him over.
    OpenThroughGate(0, 1);
    Walk({1, 0}, 4.0f);
    EXPECT_GT(HeroPosition().x, 17.0f) << "over the bridge onto land 1";
    EXPECT_NEAR(HeroPosition().y, 0.0f, 0.05f);
}

TEST_F(WorldRuns, PetFollowsAcrossLandsAndStopsAtItsStoppingDistance) {
    Start();
    OpenThroughGate(0, 1);
    game::Pet* pet = Pets().at(0);
    Walk({1, 0}, 7.0f);  // from the middle of land 0 over the bridge well into land 1
    ASSERT_GT(HeroPosition().x, 20.0f);
    Seconds(2.0f);
    Vector3 petAt = pet->GetNode().Position();
    EXPECT_GT(petAt.x, 17.0f) << "the pet crossed the bridge too";
    float distance = Flat(petAt, HeroPosition());
    EXPECT_GE(distance, 1.2f);
    EXPECT_LE(distance, 2.3f);
    EXPECT_TRUE(pet->navMeshAgent->HasArrived() || pet->navMeshAgent->Velocity().Magnitude() < 0.05f)
        << "it has stopped";
}

TEST_F(WorldRuns, MapChangesPlaceTheHeroByDirection) {
    Start();
    // Map 2's lands as a player who has been through them has them, so the
    // teleport-gate point stands on open ground.
    for (auto& land : Gm().mapData.at(1).tileMapDatas) land.isOpen = true;

    TravelTo(3);
    ASSERT_EQ(Map().GetNode().Name(), "World 3");
    EXPECT_LT(Flat(HeroPosition(), Map().pointStart->Position()), 0.05f) << "from a lower map: the start point";

    TravelTo(2);
    ASSERT_EQ(Map().GetNode().Name(), "World 2");
    EXPECT_EQ(Gm().mapChoice, 2);
    EXPECT_LT(Flat(HeroPosition(), Map().pointGateTele->Position()), 0.05f) << "from 3 to 2: the teleport-gate point";
    EXPECT_NEAR(HeroPosition().y, 0.0f, 0.05f);
    for (auto* pet : Pets()) EXPECT_LE(Flat(pet->GetNode().Position(), HeroPosition()), 1.0f);

    TravelTo(3);
    ASSERT_EQ(Map().GetNode().Name(), "World 3");
    EXPECT_LT(Flat(HeroPosition(), Map().pointStart->Position()), 0.05f) << "from 2 to 3: the start point";
    EXPECT_EQ(Gc().gameState, game::GameState::None);
    EXPECT_EQ(Hero().playerStatus, game::PlayerStatus::FreeTime);
    EXPECT_EQ(game->GetScene().Routines().FailureCount(), 0);
}

TEST_F(WorldRuns, NoneDuringTutorialChangesNothing) {
    Start();
    Gc().SetGameState(game::GameState::Tutorial);
    platform::Node* stick = game::UIManager::ins->joyStick;
    ASSERT_FALSE(stick->ActiveSelf());

    int exits = 0;
    Gc().gameExitState = [&exits] { ++exits; };
    Gc().SetGameState(game::GameState::None);
    EXPECT_EQ(Gc().gameState, game::GameState::Tutorial);
    EXPECT_FALSE(stick->ActiveSelf());
    EXPECT_EQ(exits, 0);

    // With the joystick away the hero does not walk.
    Vector3 before = HeroPosition();
    Walk({0, -1}, 1.0f);
    EXPECT_EQ(HeroPosition(), before);
}

}  // namespace
