// An egg from the world to the squad: claimed on the map, carried across a restart
// with the device clock moved on, hatched by a tap on the HUD's egg slot.
#include "GameFixture.h"

#include "activities/Egg.h"
#include "activities/EggTimer.h"
#include "activities/PopEggOpen.h"
#include "data/MapData.h"
#include "data/PathSave.h"
#include "data/SaveLandMap.h"
#include "data/SaveSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/WallClock.h"
#include "platform/ui/WidgetPress.h"
#include "ui/PopTame.h"
#include "ui/PopupManager.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"
#include "world/LandControl.h"

namespace {

using platform::ui::PressResult;
using platform::ui::PressWidget;

class EggScenarioTest : public testsupport::GameFixture {
protected:
    game::GameOptions WithClock() {
        game::GameOptions options;
        options.wallClock = &wall;
        return options;
    }
    // Runs frames with the device clock keeping pace, as a phone's would.
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Step + 0.5f); ++i) {
            wall.AdvanceSeconds(Step);
            game->Frame(Step);
        }
    }
    game::UIGamePlay& Hud() const { return *game::UIManager::ins->gamePlay; }
    game::EggTimer& Timer() const { return *Hud().eggTimer; }

    // The first land of the map with an egg spot, opened as a gate would open it.
    game::LandControl& EggLand() {
        for (game::LandControl* land : Map().allLandInMap) {
            if (land->egg == nullptr || !land->Tile()->hasEgg) continue;
            if (!land->Tile()->isOpen) {
                land->Tile()->isOpen = true;
                land->OpenLand();
                Play(0.5f);
            }
            return *land;
        }
        ADD_FAILURE() << "the map has no egg spot";
        return *Map().allLandInMap.front();
    }
    // Puts the hero on the spot and lets the trigger see him.
    void StandAt(const game::Egg& egg) {
        Hero().main->SetPosition(egg.GetNode().Position());
        Play(0.2f);
    }

    platform::FakeWallClock wall{platform::WallTime{1'800'000'000'000, 60}};
};

TEST_F(EggScenarioTest, AnEggClaimedBeforeAQuitHatchesAfterAStartSixtyOneSecondsLater) {
    Start(WithClock());
    game::LandControl& land = EggLand();
    game::Egg& egg = *land.egg;
    const int species = egg.dataEgg.idMonster->front();
    const auto landIndex = static_cast<size_t>(land.indexLand);
    ASSERT_FALSE(Gm().myCollectionDatas[species].unlock) << "the egg's species must be new to a first run";

    StandAt(egg);
    ASSERT_EQ(Hud().eggTrigger, &egg) << "walking up to the egg offers its claim";
    Hud().ClaimEgg();
    EXPECT_TRUE(Timer().hasEgg);
    EXPECT_EQ(Timer().TimeText(), "00:01:00");
    for (platform::Node* model : egg.EggModels()) EXPECT_FALSE(model->ActiveSelf()) << "the egg left the world";
    auto mapRecord = game::SaveSystem::LoadData<game::SaveLandMap>(game::PathSave::Map(Map().dataMap->nameMap));
    ASSERT_TRUE(mapRecord.has_value());
    EXPECT_TRUE(mapRecord->claimEgg->at(landIndex)) << "the claim is in the map record at once";

    Play(5);
    game.reset();  // the player quits 5 s into the wait
    wall.AdvanceSeconds(61);
    Start(WithClock());

    EXPECT_TRUE(Timer().hasEgg);
    Play(Step);
    EXPECT_TRUE(Timer().canOpen) << "61 s away covered the minute: ready on the first frame";
    EXPECT_FALSE(Map().allLandInMap[landIndex]->egg->EggModels()[4]->ActiveSelf())
        << "a claimed spot stays empty after a restart";

    ASSERT_EQ(PressWidget(game->GetScene(), "EggTimer/BtnOpenEgg"), PressResult::Pressed);
    EXPECT_FALSE(Timer().GetNode().ActiveSelf());
    EXPECT_TRUE(Gm().myCollectionDatas[species].unlock) << "the first species of the egg's table hatched";
    EXPECT_EQ(game::PopupManager::ins->current, game::MenuPopup::EggOpen);
    Play(2.1f);
    auto* tame = game->GetScene().FindObjectOfType<game::PopTame>(true);
    ASSERT_NE(tame, nullptr);
    EXPECT_EQ(game::PopupManager::ins->current, game::MenuPopup::Tame);
    ASSERT_NE(tame->MonsterTame(), nullptr) << "the hatching ends in the new-monster popup";
    EXPECT_EQ(tame->MonsterTame()->idMonster, species);
    EXPECT_TRUE(tame->starFall != nullptr && tame->starFall->ActiveInHierarchy()) << "with falling stars";
}

TEST_F(EggScenarioTest, APauseOfTenMinutesIsNotCountedAndAStartRightAfterCountsNothingEither) {
    Start(WithClock());
    game::Egg& egg = *EggLand().egg;
    StandAt(egg);
    Hud().ClaimEgg();
    Play(10);
    const float before = Timer().timeClaim;
    game->SetPaused(true);
    Play(600);  // frames of a paused game: the clock stands, the device's does not
    game->SetPaused(false);
    Play(Step);
    EXPECT_NEAR(Timer().timeClaim, before, 0.05f) << "the countdown goes on from where the pause left it";

    game.reset();
    Start(WithClock());
    // The countdown runs while the loading screen is up; only that time comes off.
    EXPECT_NEAR(Timer().timeClaim, before - game->GetScene().GetClock().Time(), 0.2f)
        << "the pause's ten minutes are not taken off at the next start";
    EXPECT_FALSE(Timer().canOpen);
}

TEST_F(EggScenarioTest, WhileAnEggIsCarriedAnotherSpotShowsItsNoticeAndNoClaim) {
    Start(WithClock());
    game::Egg& egg = *EggLand().egg;
    StandAt(egg);
    Hud().ClaimEgg();
    Hero().main->SetPosition(egg.GetNode().Position() + platform::Vector3{8, 0, 0});
    Play(0.2f);
    // Another spot, as if the map had a second egg: the one carried blocks it.
    Map().dataMap->tileMapDatas[static_cast<size_t>(egg.landOwen->indexLand)].claimEgg = false;
    StandAt(egg);
    EXPECT_EQ(Hud().eggTrigger, nullptr);
    EXPECT_NE(Hud().shownButton, game::ButtonGamePlay::Egg);
    ASSERT_NE(egg.canvasPop, nullptr);
    EXPECT_TRUE(egg.canvasPop->ActiveSelf()) << "the notice grows instead";
    Hero().main->SetPosition(egg.GetNode().Position() + platform::Vector3{8, 0, 0});
    Play(0.5f);
    EXPECT_FALSE(egg.canvasPop->ActiveSelf()) << "walking away shrinks it and hides it";
}

}  // namespace
