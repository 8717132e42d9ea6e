// Gates on the shipped first map: paying in coins over one visit or several, the
// video path, the walls of the arch, and the teleport gate to the next map.
#include "e2e/GameFixture.h"

#include "core/CoinValue.h"
#include "core/PointCoint.h"
#include "data/MapData.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetPress.h"
#include "tutorial/TutorialController.h"
#include "ui/MenuUI.h"
#include "ui/UIManager.h"
#include "world/Gate.h"
#include "world/GateTele.h"
#include "world/LandControl.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::Vector3;
using platform::ui::PressResult;
using platform::ui::PressWidget;

// The helpers place the hero by setting his node's position and then let two frames run, so the
// gates have reacted to him before a test looks at the result. Objects from the map are looked up
// again after each Start(), since that loads the game anew.
class Gates : public testsupport::GameFixture {
protected:
    // The tutorial land's gate, shown as it is once the first battle is won.
    game::Gate& TutorialGate() {
        // The order counts: the tutorial land keeps its gate hidden while the first battle is
        // unfinished, so the battle step is ended before the land is asked to show it.
        game::TutorialController::ins->battle.End();
        game::LandControl& land = *Map().allLandInMap.at(0);
        land.ShowGate();
        return *land.allGateInLand.at(0);
    }
    // The reference leads into the live map record, so a test can open a land by writing to it. An
    // index outside the map throws from at() instead of reading past the end.
    game::TileMapData& Tile(int land) { return Map().dataMap->tileMapDatas.at(static_cast<size_t>(land)); }

    void StandIn(game::Gate& gate) {
        Hero().main->SetPosition(gate.GetNode().Position());
        Frames(2);
    }
    void StepOut(game::Gate& gate) {
        // Six units along the world's x axis, whichever way the gate is turned; the two frames let
        // the gate notice that he has gone.
        Hero().main->SetPosition(gate.GetNode().Position() + Vector3{-6, 0, 0});
        Frames(2);
    }
    // Pays from where he stands and gives the coins time to land; the values booked
    // into the gate, one entry per coin, in the order they left him.
    std::vector<int> Pay(game::Gate& gate) {
        std::vector<int> sent;
        // The baseline is read before the press, so coins booked on an earlier visit are not taken
        // for new ones. With 30 already in the gate, a first coin of 5 is recorded as 5, not 35.
        int before = gate.gateData->coinCurrent;
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns one.
        EXPECT_EQ(PressWidget(game->GetScene(), "BtnPayCoin"), PressResult::Pressed);
        // Each round looks first and runs a frame after, so a coin booked by the press itself is
        // caught in the first round. Only the difference between two frames is seen: two coins
        // booked within one frame would come out as one entry with their sum.
        for (int i = 0; i < 120; ++i) {
            if (gate.gateData->coinCurrent != before) sent.push_back(gate.gateData->coinCurrent - before);
            before = gate.gateData->coinCurrent;
            Frames(1);
        }
        return sent;
    }
    std::string Label(game::Gate& gate) const { return gate.pointCoint->coinValue->txtValueCoin->text; }
};

TEST_F(Gates, TheHerosCoinsStreamInAsTheyCanAndTheLandOpensAtThePrice) {
    struct Case {
        int price, balance;
        std::vector<int> coins;
        int balanceAfter;
        bool opens;
    };
    // The coins fit a value of price / 20, rounded down and at least 1, with the 21st taking
    // whatever is still owed. Price 45 gives 20 coins of 2, which is 40, and a last one of 5. A
    // short balance ends the stream early: 42 against a price of 100 goes as 8 coins of 5 and one
    // of 2, leaving 58 owed and the land closed.
    const std::vector<Case> cases{
        {7, 10, std::vector<int>(7, 1), 3, true},
        {45, 1000, [] { std::vector<int> v(20, 2); v.push_back(5); return v; }(), 955, true},
        {45, 10, std::vector<int>(5, 2), 0, false},
        {100, 42, [] { std::vector<int> v(8, 5); v.push_back(2); return v; }(), 0, false},
        {100, 0, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "price " << c.price << ", balance " << c.balance);
        // The saved data goes before each Start(), or the land opened and the coins paid in one
        // case would still be there in the next.
        std::filesystem::remove_all(dataDir);
        Start();
        game::Gate& gate = TutorialGate();
        // The price is written into the gate's record before SpawnPointCoin, so that the coin
        // point is set up for this case's price and not the shipped one.
        gate.gateData->coinRequired = c.price;
        gate.SpawnPointCoin();
        Gm().Coin(c.balance);
        StandIn(gate);
        ASSERT_TRUE(gate.canvas->ActiveSelf()) << "walking in shows the choice";
        EXPECT_EQ(Pay(gate), c.coins);
        EXPECT_FALSE(gate.canvas->ActiveSelf());
        EXPECT_EQ(Gm().Coin(), c.balanceAfter);
        EXPECT_EQ(Tile(1).isOpen, c.opens);
        // The gate goes away exactly when its land opens; a gate paid only in part stays and can
        // be fed again.
        EXPECT_EQ(gate.GetNode().ActiveSelf(), !c.opens);
        if (!c.opens) {
            // The sign shows what is still owed, not the full price: 45 - 10 = 35 in the third
            // case, 100 - 42 = 58 in the fourth, and the whole 100 when nothing could be paid.
            EXPECT_EQ(Label(gate), std::to_string(c.price - gate.gateData->coinCurrent));
        }
    }
}

TEST_F(Gates, WalkingOutStopsTheStreamAndAPriceCanBePaidOverARestart) {
    Start();
    // Held as a pointer because the restart below builds new gates, and the variable has to be
    // pointed at the new one.
    game::Gate* gate = &TutorialGate();
    const int price = gate->gateData->coinRequired;
    // The price comes from the shipped map. At 20 or more it takes at least 20 coins, enough for
    // the stream to be still running when he steps out after a few frames; a cheaper gate might be
    // paid in full by then.
    ASSERT_GE(price, 20);
    // He gets exactly the price, so an empty purse at the end proves that the two visits together
    // took it once, with no coin lost or charged twice.
    Gm().Coin(price);
    StandIn(*gate);
    ASSERT_EQ(PressWidget(game->GetScene(), "BtnPayCoin"), PressResult::Pressed);
    // Three frames let the first coins leave him; the two seconds after he steps out give those in
    // flight time to land before the count is read.
    Frames(3);
    StepOut(*gate);
    Seconds(2.0f);
    const int paid = gate->gateData->coinCurrent;
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, price) << "the stream stopped when he walked out";
    EXPECT_EQ(Gm().Coin(), price - paid) << "each coin that left him is booked in the gate";

    // Restarted between the two visits: the gate is there, holding what was paid.
    Start();
    // This is the gate of the newly loaded map. Its amount and sign can only come from what was
    // saved, since nothing has been paid since the restart.
    gate = Map().allLandInMap.at(0)->allGateInLand.at(0);
    ASSERT_TRUE(gate->GetNode().ActiveSelf()) << "the first battle was won: the gate shows at every start";
    EXPECT_EQ(gate->gateData->coinCurrent, paid);
    EXPECT_EQ(Label(*gate), std::to_string(price - paid));
    EXPECT_EQ(Gm().Coin(), price - paid);
    StandIn(*gate);
    // Only the outcome matters on this visit, so the list of coins is not looked at. The gate
    // needs price - paid, which is just what he has left.
    Pay(*gate);
    EXPECT_TRUE(Tile(1).isOpen);
    EXPECT_EQ(Gm().Coin(), 0);

    Start();
    EXPECT_TRUE(Tile(1).isOpen) << "the opening was saved";
    EXPECT_FALSE(Map().allLandInMap.at(0)->allGateInLand.at(0)->GetNode().ActiveSelf());
    EXPECT_TRUE(Map().allLandInMap.at(1)->GetNode().ActiveSelf());
}

TEST_F(Gates, ARestartBeforeTheGateWasReachedStillFindsIt) {
    Start();
    // Unlike TutorialGate(), this does not call ShowGate: the gate was never shown in this run, so
    // the next start has to show it from the saved tutorial state alone.
    game::TutorialController::ins->battle.End();  // the first battle won, nothing more
    Start();
    EXPECT_TRUE(Map().allLandInMap.at(0)->allGateInLand.at(0)->GetNode().ActiveSelf());
}

TEST_F(Gates, AVideoOpensTheGateAndHandsBackWhatWasFedOnTopOfTheBalance) {
    Start();
    game::Gate& gate = TutorialGate();
    // Thirty coins count as fed in on an earlier visit. They are what the video has to give back:
    // 500 + 30 = 530.
    gate.gateData->coinCurrent = 30;
    gate.SpawnPointCoin();
    Gm().Coin(500);
    StandIn(gate);

    gate.ads.rewarded = [](std::function<void(bool)> done) { done(false); };
    ASSERT_EQ(PressWidget(game->GetScene(), "BtnWatchVideo"), PressResult::Pressed);
    EXPECT_FALSE(Tile(1).isOpen) << "a video closed early changes nothing";
    EXPECT_TRUE(gate.canvas->ActiveSelf());
    EXPECT_EQ(Gm().Coin(), 500);

    // The choice is still on screen after the failed video, so the button can be pressed again
    // without walking out and back in.
    gate.ads.rewarded = [](std::function<void(bool)> done) { done(true); };
    ASSERT_EQ(PressWidget(game->GetScene(), "BtnWatchVideo"), PressResult::Pressed);
    EXPECT_TRUE(Tile(1).isOpen);
    EXPECT_FALSE(gate.GetNode().ActiveSelf());
    EXPECT_EQ(Gm().Coin(), 530);
    // Opening by video must also finish these two tutorial steps, even though no coin was
    // streamed.
    EXPECT_EQ(game::TutorialController::ins->unlockNew.state, game::TutorialNode::State::End);
    EXPECT_EQ(game::TutorialController::ins->healling.state, game::TutorialNode::State::End);
    // The 30 is in the balance before any coin flies. If the landing coins were booked as well, it
    // would rise to 560.
    Seconds(3.0f);
    EXPECT_EQ(Gm().Coin(), 530) << "the coins flying back only show the refund";
    Start();
    EXPECT_TRUE(Tile(1).isOpen);
    EXPECT_EQ(Gm().Coin(), 530);
}

TEST_F(Gates, TheSidesOfTheArchStopTheHero) {
    Start();
    game::Gate& gate = TutorialGate();
    // Beside the gate on the tutorial land, walking along its line into a side.
    const Vector3 centre = gate.GetNode().Position();
    // The gate's own right axis, turned into the world, keeps the test independent of the way the
    // gate faces.
    const Vector3 along = gate.GetNode().Rotation() * Vector3::Right();
    Hero().main->SetPosition(centre + along * 4.0f);
    Frames(2);
    Walk({-along.x, -along.z}, 1.0f);
    // His place measured along the gate's line: he starts at 4 and walks towards 0. A side that
    // let him through would bring the value down to the middle or below it.
    const float reached = Vector3::Dot(HeroPosition() - centre, along);
    EXPECT_GT(reached, 2.2f) << "he stopped against the side, not inside or past it";
    // Through the middle of the arch he walks on.
    Hero().main->SetPosition(centre + gate.GetNode().Rotation() * Vector3{0, 0, -1.5f});
    Frames(2);
    // Measured along the gate's forward axis he starts at -1.5, so a value above 0 means that he
    // has crossed the middle of the arch.
    const Vector3 through = gate.GetNode().Rotation() * Vector3::Forward();
    Walk({through.x, through.z}, 0.5f);
    EXPECT_GT(Vector3::Dot(HeroPosition() - centre, through), 0.0f);
}

TEST_F(Gates, TheTeleportGateUnlocksTheNextMapAndOpensTheMapScreen) {
    Start();
    // The argument includes inactive objects, needed because the land this gate stands on may
    // still be closed and hidden.
    auto* tele = game->GetScene().FindObjectOfType<game::GateTele>(true);
    ASSERT_NE(tele, nullptr);
    // mapNext is an index into mapData and counts from 0, while mapChoice and the map buttons
    // count from 1. So 1 here is the map that BtnMap2 travels to.
    ASSERT_EQ(tele->mapNext, 1);
    game::LandControl* land = tele->GetNode().GetComponentInParent<game::LandControl>();
    ASSERT_NE(land, nullptr);
    // The land is opened by hand, without paying for the gates that lead to it: the record is
    // marked open and the node is switched on as well, so that the gate can be reached at once.
    Tile(land->indexLand).isOpen = true;
    land->GetNode().SetActive(true);
    EXPECT_FALSE(Gm().mapData[1].locationCanGo);

    // Busy, he is not taken; the gate stays armed for his next walk in.
    Hero().SetStatus(game::PlayerStatus::UIShow);
    Hero().main->SetPosition(tele->GetNode().Position());
    Seconds(2.0f);
    EXPECT_FALSE(Gm().mapData[1].locationCanGo);
    EXPECT_TRUE(Hero().main->ActiveSelf());
    // He is moved out before he is set free. Freed while still standing in the gate, he might be
    // taken on the spot, and the new walk in would not be what is tested.
    Hero().main->SetPosition(tele->GetNode().Position() + Vector3{0, 0, -4});
    Hero().SetStatus(game::PlayerStatus::FreeTime);
    Frames(2);
    Hero().main->SetPosition(tele->GetNode().Position());
    ASSERT_TRUE(RunUntil([] { return game::UIManager::ins->current == game::MenuUI::ChoiceMap; }, 180));
    EXPECT_TRUE(Gm().mapData[1].locationCanGo);
    EXPECT_FALSE(Hero().main->ActiveSelf()) << "he left in his teleport";

    ASSERT_EQ(PressWidget(game->GetScene(), "BtnMap2"), PressResult::Pressed);
    // Both conditions are waited for, since the new map number alone does not say that the hero
    // has arrived and can be steered.
    ASSERT_TRUE(RunUntil([this] { return HeroFree() && Gm().mapChoice == 2; }, 900));
    EXPECT_TRUE(Hero().main->ActiveSelf());
    Start();
    EXPECT_EQ(Gm().mapChoice, 2);
    EXPECT_TRUE(Gm().mapData[1].locationCanGo) << "the unlock was saved";
}

// A squad too weak for a new map's first areas is not held there: the start land
// has a way back to the map screen, open from the moment he arrives.
TEST_F(Gates, TheStartLandOfANewMapHasAWayBackToTheMapScreen) {
    Start();
    for (auto& tile : Gm().mapData[0].tileMapDatas) tile.isOpen = true;  // map 1 done
    Gm().mapData[1].locationCanGo = true;
    TravelTo(2);
    ASSERT_EQ(Gm().mapChoice, 2);
    // Starts at 1 because land 0 is the start land; with the others closed, a way back can be
    // reached only if it stands there.
    for (size_t i = 1; i < Map().dataMap->tileMapDatas.size(); ++i) EXPECT_FALSE(Tile(static_cast<int>(i)).isOpen);
    std::vector<game::GateTele*> teles;
    Map().GetNode().GetComponentsInChildren(teles);  // only what is on show
    game::GateTele* back = nullptr;
    // Gates leading onward may be on show too, so they are passed over and only one that leads
    // back is kept.
    for (game::GateTele* t : teles) back = t->LeadsBack() ? t : back;
    ASSERT_NE(back, nullptr) << "no way back on show on the start land";
    // Checked before he uses the gate, so the same check afterwards shows that going back did not
    // unlock map 3.
    EXPECT_FALSE(Gm().mapData[2].locationCanGo);

    Hero().main->SetPosition(back->GetNode().Position());
    ASSERT_TRUE(RunUntil([] { return game::UIManager::ins->current == game::MenuUI::ChoiceMap; }, 180));
    EXPECT_FALSE(Gm().mapData[2].locationCanGo) << "the way back unlocks nothing";
    ASSERT_EQ(PressWidget(game->GetScene(), "BtnMap1"), PressResult::Pressed);
    ASSERT_TRUE(RunUntil([this] { return HeroFree() && Gm().mapChoice == 1; }, 900));
    // The distance is taken on the ground only, in x and z, so a difference in height between him
    // and the point does not count.
    EXPECT_LT(std::hypot(HeroPosition().x - Map().pointGateTele->Position().x,
                         HeroPosition().z - Map().pointGateTele->Position().z), 0.1f)
        << "back on map 1 beside the gate that leads on";
}

}  // namespace
