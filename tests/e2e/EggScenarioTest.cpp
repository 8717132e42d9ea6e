// An egg from the world to the squad: claimed on the map, carried across a restart
// with the device clock moved on, hatched by a tap on the HUD's egg slot.
#include "GameFixture.h"

#include "activities/Egg.h"
#include "activities/EggTimer.h"
#include "activities/PopEggOpen.h"
#include "data/MapData.h"
#include "data/MySquad.h"
#include "data/SaveSquad.h"
#include "data/PathSave.h"
#include "data/SaveLandMap.h"
#include "data/SaveSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AdPolicy.h"
#include "platform/time/WallClock.h"
#include "platform/ui/WidgetPress.h"
#include "ui/BoxPet.h"
#include "ui/MyCollection.h"
#include "ui/PopTame.h"
#include "ui/UIInventory.h"
#include "platform/ui/Button.h"
#include "ui/Lock.h"
#include "ui/Unlock.h"
#include "ui/PopupManager.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"
#include "world/LandControl.h"

#include <algorithm>

namespace {

using platform::ui::PressResult;
using platform::ui::PressWidget;

// Follows an egg through the running game: claimed on a land, counted down by the HUD's timer,
// opened, and turned into a squad pet. EggLand opens a land that has an egg, StandAt puts the hero
// on it, and Hud().ClaimEgg hands it to the timer. Game time and the fake device clock advance
// together only in Play, so a test can move one without the other: shutting the game and advancing
// the clock is time away, while Start runs its frames with the clock standing. The checks read
// live objects as well as saved records.
class EggScenarioTest : public testsupport::GameFixture {
protected:
    // The option holds the clock's address, so games started one after another in a test read the
    // same clock, and seconds added between them are there at the next start.
    game::GameOptions WithClock() {
        game::GameOptions options;
        options.wallClock = &wall;
        return options;
    }
    // Runs frames with the device clock keeping pace, as a phone's would.
    void Play(float seconds) {
        // Adding 0.5 rounds to the nearest frame, since a quotient just under a whole number would
        // lose one to the cast: Play(Step) gives 1.5, so 1 frame. The clock moves first, so the
        // frame already sees the new time.
        for (int i = 0; i < static_cast<int>(seconds / Step + 0.5f); ++i) {
            wall.AdvanceSeconds(Step);
            game->Frame(Step);
        }
    }
    // Looked up through UIManager::ins on each call, so after a restart Hud() and Timer() reach
    // the new game's objects; a reference kept from the old game would dangle.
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
    // Species and index are copied out as numbers because land and egg die with the first game at
    // the reset below, yet the second game is asked about the same ones.
    const int species = egg.dataEgg.idMonster->front();
    const auto landIndex = static_cast<size_t>(land.indexLand);
    ASSERT_FALSE(Gm().myCollectionDatas[species].unlock) << "the egg's species must be new to a first run";

    StandAt(egg);
    ASSERT_EQ(Hud().eggTrigger, &egg) << "walking up to the egg offers its claim";
    Hud().ClaimEgg();
    EXPECT_TRUE(Timer().hasEgg);
    EXPECT_EQ(Timer().TimeText(), "00:01:00");
    for (platform::Node* model : egg.EggModels()) EXPECT_FALSE(model->ActiveSelf()) << "the egg left the world";
    // Read back from the save while the game still runs, so a claim written only on quitting would
    // fail here.
    auto mapRecord = game::SaveSystem::LoadData<game::SaveLandMap>(game::PathSave::Map(Map().dataMap->nameMap));
    ASSERT_TRUE(mapRecord.has_value());
    EXPECT_TRUE(mapRecord->claimEgg->at(landIndex)) << "the claim is in the map record at once";

    Play(5);
    game.reset();  // the player quits 5 s into the wait
    // No game exists while the clock jumps, so the second start can learn of these 61 s only from
    // what was saved. About 55 s of the minute were left after the 5 s played, and 61 covers them.
    // Resetting the game leaves its data folder in place.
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

    // The first new monster of a game goes into the free squad slot at once; the
    // collection screen then shows it owned and in the squad.
    ASSERT_EQ(PressWidget(game->GetScene(), "PopTame/BtnClose"), PressResult::Pressed);
    Play(0.5f);
    // -1 stands for no match. The ASSERT_GE has to come before the slot is used as an index,
    // because -1 cast to size_t becomes a huge number.
    int slot = -1;
    for (const game::MySquad& s : Gm().squadPetUse) {
        if (s.idPet == species) slot = s.indexSlot;
    }
    ASSERT_GE(slot, 0) << "the hatched monster is in the squad";
    auto squad = game::SaveSystem::LoadData<game::SaveSquad>(game::PathSave::Squad());
    ASSERT_TRUE(squad.has_value());
    EXPECT_EQ(squad->idMonster->at(static_cast<size_t>(slot)), species) << "and the squad file says so";
    const std::vector<game::Pet*> pets = Pets();
    EXPECT_TRUE(std::any_of(pets.begin(), pets.end(),
                            [&](game::Pet* pet) { return pet->dataMyCollection->idMonster == species; }))
        << "its pet walks with the hero";

    game::UIManager::ins->ShowUI(game::MenuUI::Inventory);
    Play(0.5f);
    game::BoxPet* box = game::UIManager::ins->inventory->myCollection->GetBoxPet(&Gm().monsterDatas[static_cast<size_t>(species)]);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->petUnlock->GetNode().ActiveInHierarchy()) << "the collection screen shows the species owned";
    EXPECT_FALSE(box->petLock->GetNode().ActiveSelf()) << "not as a silhouette";
    EXPECT_FALSE(box->petUnlock->btnChoice->interactable) << "marked as in the squad";
    const std::string slotBox = "BoxTeam " + std::to_string(slot);
    EXPECT_NE(platform::ui::FindWidget(game->GetScene(), slotBox + "/BtnChoice"), nullptr);
}

TEST_F(EggScenarioTest, APauseOfTenMinutesIsNotCountedAndAStartRightAfterCountsNothingEither) {
    Start(WithClock());
    game::Egg& egg = *EggLand().egg;
    StandAt(egg);
    Hud().ClaimEgg();
    Play(10);
    // About 50 s: the first egg's minute less the 10 s played. Counting the 600 s pause would use
    // all of it up, so the check after the pause can't miss it.
    const float before = Timer().timeClaim;
    game->SetPaused(true);
    Play(600);  // frames of a paused game: the clock stands, the device's does not
    game->SetPaused(false);
    Play(Step);
    EXPECT_NEAR(Timer().timeClaim, before, 0.05f) << "the countdown goes on from where the pause left it";

    game.reset();
    // Neither the reset nor Start moves the device clock, so the time away is zero. A start that
    // measured from a moment before the pause would find at least 600 s gone and the egg ready.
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
    // Steps off the spot so that the next StandAt is a new arrival, not a hero who never left.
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

TEST_F(EggScenarioTest, OnlyAVideoWatchedToTheEndOpensALaterEggAtOnce) {
    struct Case {
        platform::services::AdPolicy ads;
        bool opens;
    };
    for (const Case& c : {Case{platform::services::AdPolicy::None, false},
                          Case{platform::services::AdPolicy::CloseEarly, false},
                          Case{platform::services::AdPolicy::Reward, true}}) {
        SCOPED_TRACE(static_cast<int>(c.ads));
        game::GameOptions options = WithClock();
        options.adPolicy = c.ads;
        Start(options);
        // Set before ClaimEgg, so the claim is treated as a later egg's: five minutes instead of
        // one, with the video button shown.
        platform::Prefs::SetInt("firstEgg", 1);  // the first egg is behind the player
        game::Egg& egg = *EggLand().egg;
        const int species = egg.dataEgg.idMonster->front();
        StandAt(egg);
        Hud().ClaimEgg();
        ASSERT_TRUE(Timer().AdsOpenShown());
        ASSERT_EQ(PressWidget(game->GetScene(), "EggTimer/BtnOpenNow"), PressResult::Pressed);
        // 40 s off 300 leaves about 260, so the bound of 200 below fails if an unrewarded video
        // cuts the wait by more than a minute.
        Play(40);  // long enough for any video; far short of the five minutes
        EXPECT_EQ(Timer().hasEgg, !c.opens);
        EXPECT_EQ(Gm().myCollectionDatas[species].unlock, c.opens);
        if (c.opens) {
            auto* popup = game::PopupManager::ins->eggOpen;
            EXPECT_TRUE(popup->eggActive[4]->ActiveSelf()) << "a video opening shows the spot's egg";
        } else {
            EXPECT_TRUE(Timer().AdsOpenShown()) << "the button stays for another try";
            EXPECT_GT(Timer().timeClaim, 200);
        }
        // SetUp runs once for the whole test, not per case, so the loop empties the folder itself;
        // otherwise the next case would load this one's save. The game goes first, before its
        // files are removed.
        game.reset();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
}

}  // namespace
