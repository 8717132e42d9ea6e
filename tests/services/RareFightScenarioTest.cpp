// A rare battle area, played as a player would: walk in, tap the fight button,
// watch the video. The scripted ad policy decides what the video does.
#include "services/ServicesFixture.h"

#include "battle/BattleArea.h"
#include "battle/BattleTutorial.h"
#include "battle/EnemyMonster.h"
#include "battle/StatusBattle.h"
#include "core/PoolManager.h"
#include "platform/pool/Pool.h"
#include "platform/ui/WidgetPress.h"
#include "tutorial/TutorialController.h"
#include "world/LandControl.h"

namespace {

using platform::services::AdPolicy;
using platform::ui::PressResult;

class RareFightScenarioTest : public testsupport::ServicesFixture {
protected:
    // An area of an open land (not the tutorial's) holding a rare monster, drawn
    // again until the seeded table gives one. The monster is made frail so that a
    // first-run squad can beat it: the fight, not the squad's strength, is on test.
    game::BattleArea* RareArea() {
        for (game::LandControl* land : Map().allLandInMap) {
            if (!land->CanShowHide()) continue;
            for (game::BattleArea* area : land->allBattleAreas) {
                if (dynamic_cast<game::BattleTutorial*>(area) != nullptr || !area->GetNode().ActiveInHierarchy()) continue;
                for (int i = 0; i < 300 && area->statusBattle != game::StatusBattle::MonsterRare; ++i) {
                    for (auto* m : area->monsterInArea) game::PoolManager::ins->poolMonsterEnemy->Despawn(&m->GetNode());
                    area->SpawnMonster(false);
                }
                if (area->statusBattle != game::StatusBattle::MonsterRare) continue;
                area->monsterInArea[0]->health = 1.0f;
                return area;
            }
        }
        return nullptr;
    }

    // From just outside the area's volume, the joystick pushed up the screen
    // (+z) until the hero is inside it.
    void WalkInto(game::BattleArea& area) {
        platform::Vector3 centre = area.GetNode().Position();
        Hero().main->SetPosition(centre + platform::Vector3{0, 0, -(area.radius + 1.0f)});
        for (auto* pet : Pets()) pet->GetNode().SetPosition(Hero().main->Position());
        Frames(2);
        game->GetInput().SetAxes({0, 1});
        bool inside = RunUntil([&area] { return area.isFight; }, 180);
        game->GetInput().SetAxes({});
        ASSERT_TRUE(inside) << "the hero never walked into the area";
    }

    PressResult Press(const char* name) { return platform::ui::PressWidget(game->GetScene(), name); }
    bool FightButtonShown() { return platform::ui::FindWidget(game->GetScene(), "BtnFightRare") != nullptr; }
};

TEST_F(RareFightScenarioTest, AWatchedVideoStartsTheRareFightWhichClearsTheAreaForANewGroup) {
    StartWith(AdPolicy::Reward);
    game::TutorialController::ins->skipTutorial = true;
    AdsLoaded();
    game::BattleArea* area = RareArea();
    ASSERT_NE(area, nullptr) << "no rare draw on the first map";
    auto* rare = dynamic_cast<game::EnemyMonster*>(area->monsterInArea[0]);
    WalkInto(*area);
    ASSERT_TRUE(FightButtonShown()) << "a rare monster is offered with the fight button";
    EXPECT_EQ(rare->statePet, game::StatePet::RunAround) << "only offered, not fought";

    ASSERT_EQ(Press("BtnFightRare"), PressResult::Pressed);
    ASSERT_TRUE(RunUntil([this] { return Gc().gameState == game::GameState::OnBattle; }, 30))
        << "the rewarded video did not start the fight";
    ASSERT_TRUE(RunUntil([area] { return area->statusBattle == game::StatusBattle::Clear; }, 60 * 30))
        << "the rare group was never beaten";
    EXPECT_TRUE(rare->dead);
    EXPECT_FALSE(FightButtonShown());

    // The next group arrives after the respawn time.
    ASSERT_TRUE(RunUntil([area] { return area->statusBattle != game::StatusBattle::Clear; },
                         static_cast<int>((area->timeBaseRespawn + 2.0f) * 60)))
        << "no new group after the clear";
    EXPECT_FALSE(area->MonsterAlive().empty());
}

TEST_F(RareFightScenarioTest, WithoutAVideoTheFightButtonDoesNothingAndStays) {
    StartWith(AdPolicy::None);
    game::TutorialController::ins->skipTutorial = true;
    game::BattleArea* area = RareArea();
    ASSERT_NE(area, nullptr);
    auto* rare = dynamic_cast<game::EnemyMonster*>(area->monsterInArea[0]);
    WalkInto(*area);
    ASSERT_EQ(Press("BtnFightRare"), PressResult::Pressed);
    Seconds(2.0f);
    EXPECT_NE(Gc().gameState, game::GameState::OnBattle);
    EXPECT_EQ(rare->statePet, game::StatePet::RunAround);
    EXPECT_EQ(area->statusBattle, game::StatusBattle::MonsterRare);
    EXPECT_TRUE(FightButtonShown());
    EXPECT_EQ(Press("BtnFightRare"), PressResult::Pressed) << "and can be tapped again";
}

}  // namespace
