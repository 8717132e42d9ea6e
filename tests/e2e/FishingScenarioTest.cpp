// Fishing from the HUD's button to the catch standing in the land's fishing area.
#include "GameFixture.h"

#include "activities/PointFishing.h"
#include "activities/UIFishing.h"
#include "battle/BattleFishing.h"
#include "platform/ui/WidgetPress.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"
#include "world/LandControl.h"

namespace {

using platform::ui::PressResult;
using platform::ui::PressWidget;

// Plays fishing through the HUD button and the fishing screen, once to a catch and once to a loss.
// Point finds and opens a land to fish on, and StandAt and Away move the hero on and off its
// point. Both tests wait for CanTap, let the round end, and wait until the play screen is back
// with the hero free before reading the result from the land's battleFishing status. Leaving and
// coming back then shows whether the HUD offers fishing again.
class FishingScenarioTest : public testsupport::GameFixture {
protected:
    // The first land with a fishing point, opened as a gate would open it.
    game::PointFishing& Point() {
        std::vector<game::PointFishing*> points;
        game->GetScene().Root().GetComponentsInChildren<game::PointFishing>(points, true);
        for (game::PointFishing* point : points) {
            game::LandControl* land = point->landOwen;
            // A point without an owning land or a fishing area is passed over, because the tests
            // use both without checking again.
            if (land == nullptr || land->battleFishing == nullptr) continue;
            if (!land->Tile()->isOpen) {
                land->Tile()->isOpen = true;
                land->OpenLand();
                Seconds(0.5f);
            }
            return *point;
        }
        ADD_FAILURE() << "the map has no fishing point";
        return *points.front();
    }
    void StandAt(const game::PointFishing& point) {
        Hero().main->SetPosition(point.GetNode().Position());
        Seconds(0.2f);
    }
    void Away(const game::PointFishing& point) {
        Hero().main->SetPosition(point.GetNode().Position() + platform::Vector3{0, 0, 9});
        Seconds(0.2f);
    }
    game::UIFishing& Screen() const { return *game::UIManager::ins->fishing; }
};

TEST_F(FishingScenarioTest, QuickTapsCatchAMonsterThatThenStandsInTheFishingAreaUntilBeaten) {
    Start();
    game::PointFishing& point = Point();
    game::LandControl& land = *point.landOwen;
    StandAt(point);
    ASSERT_EQ(PressWidget(game->GetScene(), "BtnFishing"), PressResult::Pressed);
    // Polls for up to 600 frames, 10 s of game time, so the test doesn't depend on how long the
    // throw takes.
    ASSERT_TRUE(RunUntil([this] { return Screen().CanTap(); }, 600)) << "the throw never let taps count";
    EXPECT_EQ(game::UIManager::ins->current, game::MenuUI::Fishing);
    // The taps follow each other with no frames run in between, so the test gives the bar no time
    // to fall.
    for (int tap = 0; tap < 4; ++tap) ASSERT_EQ(PressWidget(game->GetScene(), "Fishing/BtnTap"), PressResult::Pressed);
    EXPECT_FALSE(Screen().CanTap()) << "caught on the fourth tap";
    ASSERT_TRUE(RunUntil([this] { return game::UIManager::ins->current == game::MenuUI::GamePlay && HeroFree(); }, 600));
    Seconds(1.0f);
    const game::StatusBattle status = land.battleFishing->statusBattle;
    // Either kind of monster counts as a catch, so the test doesn't hang on which one was hooked.
    EXPECT_TRUE(status == game::StatusBattle::MonsterNormal || status == game::StatusBattle::MonsterRare)
        << "the catch stands in the land's fishing area";
    EXPECT_NE(Gc().gameState, game::GameState::UIShow) << "the game is free again";

    Away(point);
    StandAt(point);
    EXPECT_NE(game::UIManager::ins->gamePlay->shownButton, game::ButtonGamePlay::Fishing)
        << "no fishing while the catch stands there";
}

TEST_F(FishingScenarioTest, WithoutTapsTheCatchIsLostAndThePointOffersFishingAgain) {
    Start();
    game::PointFishing& point = Point();
    StandAt(point);
    ASSERT_EQ(PressWidget(game->GetScene(), "BtnFishing"), PressResult::Pressed);
    ASSERT_TRUE(RunUntil([this] { return Screen().CanTap(); }, 600));
    // Waits for the opposite of the line before: taps stop counting once the round is over. The
    // bar at zero or below then shows that it ended as a loss.
    ASSERT_TRUE(RunUntil([this] { return !Screen().CanTap(); }, 600));
    EXPECT_LE(Screen().BarValue(), 0.0f);
    ASSERT_TRUE(RunUntil([this] { return game::UIManager::ins->current == game::MenuUI::GamePlay && HeroFree(); }, 600));
    EXPECT_EQ(point.landOwen->battleFishing->statusBattle, game::StatusBattle::None) << "nothing was caught";
    Away(point);
    StandAt(point);
    EXPECT_EQ(game::UIManager::ins->gamePlay->shownButton, game::ButtonGamePlay::Fishing);
}

}  // namespace
