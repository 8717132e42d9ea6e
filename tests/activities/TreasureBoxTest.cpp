// Treasure boxes in the real game: the drop, the popup with its one bonus, the
// claim for a video and the give-up.
#include "e2e/GameFixture.h"

#include "activities/PopTreasure.h"
#include "activities/TreasureBox.h"
#include "battle/BattleArea.h"
#include "core/PoolManager.h"
#include "platform/pool/Pool.h"
#include "platform/ui/WidgetPress.h"
#include "ui/PopupManager.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"
#include "world/LandControl.h"

#include <array>
#include <cmath>
#include <functional>

namespace {

using platform::Vector3;
using platform::ui::PressResult;
using platform::ui::PressWidget;

// Runs the popup inside the whole game, with its two ad calls replaced by Videos() so that a test
// decides how a video ends.
class Treasure : public testsupport::GameFixture {
protected:
    game::PopTreasure& Popup() { return *game::PopupManager::ins->treasure; }
    game::BattleArea& AnArea() { return *Map().allLandInMap.at(0)->allBattleAreas.at(0); }

    // A box dropped by an area beside the hero, worth `coins`; waits for its landing.
    game::TreasureBox* Drop(int coins) {
        game::BattleArea& area = AnArea();
        // Set by hand because the box is asked for directly; the tests check that it is cleared
        // once the box has landed.
        area.hasTreasuaBox = true;
        Gc().SpawnTreasureBox(HeroPosition() + Vector3{1.5f, 0, 0}, &area, coins);
        game::TreasureBox* box = nullptr;
        // The effect pool may hold other things too, so the box is known by its component. With
        // several boxes out, the last one in the pool's list is taken; with none, the result is
        // null, which callers assert on.
        for (platform::Node* node : game::PoolManager::ins->effect->Spawned()) {
            if (auto* b = node->GetComponent<game::TreasureBox>()) box = b;
        }
        Seconds(0.7f);
        return box;
    }
    // Both ads answer inside the call, so whatever the popup does after a video is finished when
    // the button press returns. Call this before pressing a button that asks for an ad; `earned`
    // is what the rewarded video reports.
    void Videos(bool earned) {
        Popup().ads.rewarded = [earned](std::function<void(bool)> done) { done(earned); };
        Popup().ads.interstitial = [this](std::function<void()> closed) {
            ++interstitials;
            if (closed) closed();
        };
    }
    // Adds up over the whole test, so a test with several rounds compares it with the value it
    // noted earlier.
    int interstitials = 0;
};

TEST_F(Treasure, ABoxLandingBesideAFreeHeroOpensThePopupWithItsBox) {
    Start();
    game::TreasureBox* box = Drop(25);
    ASSERT_NE(box, nullptr);
    // The box may land up to one unit from the spot asked for; the extra 0.01 is for rounding.
    EXPECT_LT(Flat(box->GetNode().Position(), HeroPosition() + Vector3{1.5f, 0, 0}), 1.01f);
    EXPECT_NEAR(box->GetNode().Position().y, 0.0f, 0.01f);
    EXPECT_TRUE(Popup().Showing());
    EXPECT_EQ(Popup().treasureBox, box);
    EXPECT_EQ(Hero().playerStatus, game::PlayerStatus::OpenTreasure);
    EXPECT_EQ(Gc().gameState, game::GameState::UIShow);
    EXPECT_FALSE(AnArea().hasTreasuaBox);
    EXPECT_TRUE(Gc().treasuaBoxView->ActiveInHierarchy()) << "the box turns in the popup's frame";
    EXPECT_EQ(game::PoolManager::ins->modelTame->SpawnedCount(), 0);
    // Only the drawn bonus is on show.
    const std::array<const char*, 3> names{"Coin", "Dmg", "Speed"};
    // The names stand in the order of the drawn numbers: 0 is Coin, 1 is Dmg and 2 is Speed. For a
    // draw of 1, only bg/Dmg may be found.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(platform::ui::FindWidget(game->GetScene(), std::string("bg/") + names[static_cast<size_t>(i)]) != nullptr,
                  Popup().RanTreasure() == i);
    }
}

TEST_F(Treasure, ABoxThatLandsWhileTheHeroIsBusyWaitsOnTheGroundUntilHeWalksUpToIt) {
    Start();
    Hero().SetStatus(game::PlayerStatus::TamePet);
    game::TreasureBox* box = Drop(25);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->CanOpen());
    EXPECT_FALSE(Popup().Showing());
    EXPECT_FALSE(AnArea().hasTreasuaBox) << "a box left on the ground does not hold up its area's tamings";

    // Free again but a step away: it waits, spinning.
    const Vector3 at = box->GetNode().Position();
    // He is moved off before he is set free; the other way round he would be free while still
    // beside the box, and it could open at once.
    Hero().main->SetPosition(at + Vector3{0, 0, -4});
    Hero().SetStatus(game::PlayerStatus::FreeTime);
    const float before = box->model->LocalRotation().EulerAngles().y;
    Seconds(1.0f);
    EXPECT_FALSE(Popup().Showing());
    EXPECT_GT(std::abs(box->model->LocalRotation().EulerAngles().y - before), 1.0f) << "it spins";

    // Walking up to it opens it, as landing beside him would have.
    Walk({0, 1}, 1.0f);
    ASSERT_TRUE(Popup().Showing());
    EXPECT_EQ(Popup().treasureBox, box);
    EXPECT_FALSE(box->CanOpen());
    EXPECT_EQ(Hero().playerStatus, game::PlayerStatus::OpenTreasure);
}

TEST_F(Treasure, AClaimPaysTheBoxsCoinsStartsTheDrawnBonusAndClosesAsGivingUpDoes) {
    Start();
    std::array<bool, 3> seen{};
    // The bonus is drawn at random, so boxes are dropped until each has come up once. With equal
    // odds, 40 rounds miss one of the three less than once in a million runs.
    for (int round = 0; round < 40 && !(seen[0] && seen[1] && seen[2]); ++round) {
        game::TreasureBox* box = Drop(25);
        ASSERT_TRUE(Popup().Showing());
        const int bonus = Popup().RanTreasure();
        // A bonus already checked is given up, which closes the popup for the next box and pays no
        // coins.
        if (seen[static_cast<size_t>(bonus)]) {
            Videos(true);
            ASSERT_EQ(PressWidget(game->GetScene(), "PopTreasure/BtnLoseIt"), PressResult::Pressed);
            continue;
        }
        seen[static_cast<size_t>(bonus)] = true;
        SCOPED_TRACE(bonus);
        const int coins = Gm().Coin();
        const int shown = interstitials;
        // The same popup is pressed twice, first with a video that earns nothing. The interstitial
        // count below may rise by one over both presses, so the failed one must not ask for any.
        Videos(false);
        ASSERT_EQ(PressWidget(game->GetScene(), "PopTreasure/BtnClaim"), PressResult::Pressed);
        EXPECT_TRUE(Popup().Showing()) << "a video closed early claims nothing";
        Videos(true);
        ASSERT_EQ(PressWidget(game->GetScene(), "PopTreasure/BtnClaim"), PressResult::Pressed);
        EXPECT_FALSE(Popup().Showing());
        EXPECT_FALSE(game::PoolManager::ins->effect->IsSpawned(&box->GetNode()));
        EXPECT_EQ(Hero().playerStatus, game::PlayerStatus::FreeTime);
        EXPECT_EQ(Gc().gameState, game::GameState::None);
        EXPECT_EQ(interstitials, shown + 1);
        game::UIGamePlay& hud = *game::UIManager::ins->gamePlay;
        switch (bonus) {
            case 0:
                EXPECT_FLOAT_EQ(Gc().RateCoinUp(), 1.5f);
                EXPECT_FLOAT_EQ(hud.timeCoin, 300.0f);
                break;
            case 1:
                EXPECT_FLOAT_EQ(hud.timeDmg, 180.0f);
                break;
            default:
                EXPECT_FLOAT_EQ(Hero().speed, game::PlayerController::FastSpeed);
                EXPECT_FLOAT_EQ(hud.timeSpeed, 180.0f);
                break;
        }
        // The box's 25 coins burst out and fly to him: 20 of 2 and 2 × 3 of 1.
        Seconds(4.0f);
        // The sum is 20 × 2 + 6 × 1 = 46, and it is the same in the coin round, where the rate
        // stands at 1.5.
        EXPECT_EQ(Gm().Coin() - coins, 46);
        // Only the countdown of this round's bonus is looked at. After 4 s it should be near 296
        // for coins and 176 for the others; the margin of about a second also allows for a
        // countdown that moves in whole seconds.
        const float left = bonus == 0 ? hud.timeCoin : bonus == 1 ? hud.timeDmg : hud.timeSpeed;
        EXPECT_NEAR(left, (bonus == 0 ? 300.0f : 180.0f) - 4.0f, 1.01f) << "its countdown runs";
    }
    // Fails the test if the loop ended at its cap with a bonus still unchecked.
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(Treasure, GivingUpClosesThePopupReturnsTheBoxAndAsksForAnInterstitial) {
    Start();
    game::TreasureBox* box = Drop(25);
    Videos(true);
    const int coins = Gm().Coin();
    ASSERT_EQ(PressWidget(game->GetScene(), "PopTreasure/BtnLoseIt"), PressResult::Pressed);
    EXPECT_FALSE(Popup().Showing());
    EXPECT_FALSE(game::PoolManager::ins->effect->IsSpawned(&box->GetNode()));
    EXPECT_FALSE(Gc().treasuaBoxView->ActiveSelf());
    EXPECT_EQ(Hero().playerStatus, game::PlayerStatus::FreeTime);
    EXPECT_EQ(interstitials, 1);
    // Gives coins time to burst out and fly in, as they do after a claim, before checking that
    // none were paid.
    Seconds(3.0f);
    EXPECT_EQ(Gm().Coin(), coins);
    EXPECT_FALSE(Gc().CoinBonusRunning());
}

TEST_F(Treasure, TheThreeBonusesAreDrawnAboutEquallyOften) {
    Start();
    std::array<int, 3> drawn{};
    for (int i = 0; i < 300; ++i) {
        // Opening the popup is what draws the bonus, so no box is needed here.
        Popup().treasureBox = nullptr;
        Popup().ActiveShow(true);
        ++drawn[static_cast<size_t>(Popup().RanTreasure())];
        Popup().ActiveShow(false);
    }
    // Of 300 draws about 100 fall to each bonus, with a standard deviation of about 8. The bounds
    // accept 71 to 129, over three deviations either way, so an even draw rarely fails.
    for (int n : drawn) {
        EXPECT_GT(n, 70);
        EXPECT_LT(n, 130);
    }
}

}  // namespace
