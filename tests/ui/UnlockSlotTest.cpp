// The squad-slot panel inside the real game: what it shows for each kind of slot,
// and that a slot opens only for the full price or a video watched to the end,
// and stays open over a restart.
#include "e2e/GameFixture.h"

#include "core/CoinValue.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetPress.h"
#include "ui/UIManager.h"
#include "ui/UnlockSlot.h"

namespace {

using platform::ui::PressResult;

// Opens the squad-slot panel on locked slots taken from the shipped squad, pays with coins or a
// scripted video, and checks both the panel's widgets and the squad data. Each test goes from
// Start to LockedSlot, then shows the panel, presses a button and reads the result. Prices come
// from the data, so the tests hold when a price changes. ShowOpened waits out the slide; calling
// Show directly leaves the panel mid-slide for the checks that need it.
class UnlockSlotTest : public testsupport::GameFixture {
protected:
    game::UnlockSlot& Panel() const { return *game->GetScene().FindObjectOfType<game::UnlockSlot>(true); }
    PressResult Press(const char* name) { return platform::ui::PressWidget(game->GetScene(), name); }

    // The first locked slot of a kind in the shipped squad.
    int LockedSlot(game::MySquad::TypeUnlock kind) const {
        for (const game::MySquad& slot : Gm().squadPetUse) {
            // The slot's own indexSlot is returned, and the tests use it to index squadPetUse, so
            // the two have to agree.
            if (!slot.unlock && slot.typeUnlock == kind) return slot.indexSlot;
        }
        // No such slot. The first test asserts against this before its cast to size_t, which would
        // turn -1 into a huge index.
        return -1;
    }

    // The callback counts how often the panel reports an opened slot; without a counter it does
    // nothing. The counter is held by pointer and must outlive the panel's use of the callback.
    void ShowOpened(int idSquad, int* boxCalls = nullptr) {
        Panel().Show(idSquad, [boxCalls] {
            if (boxCalls != nullptr) ++*boxCalls;
        });
        Seconds(game::UnlockSlot::SlideTime + 0.1f);
        ASSERT_TRUE(Panel().canHide);
    }
};

TEST_F(UnlockSlotTest, ThePanelCountsTheSlotsAndShowsThePriceOnlyForALevelSlot) {
    Start();
    const int level = LockedSlot(game::MySquad::TypeUnlock::Level);
    const int video = LockedSlot(game::MySquad::TypeUnlock::Video);
    ASSERT_GE(level, 0);
    ASSERT_GE(video, 0);
    // The texts "2" and "3" expected below rest on this count: the slots open now, and one more.
    ASSERT_EQ(Gm().TotalSlotSquadUnlock(), 2);
    const int price = Gm().squadPetUse[static_cast<size_t>(level)].price;
    ASSERT_GT(price, 0);

    struct Case {
        int slot;
        int coins;
        bool coinButton;
        platform::Vector2 videoAt;
        platform::Color priceColor;
    };
    // The price turns red at one coin short and stays white at exactly the price, so equality is
    // enough to buy. A video slot has no coin button; its video button moves from x -116 to the
    // middle, and the empty colour is never compared.
    const Case cases[] = {
        {level, price, true, {-116, 53}, platform::Color::Rgb(0xffffff)},
        {level, price - 1, true, {-116, 53}, platform::Color::Rgb(0xff4d4d)},
        {video, 0, false, {0, 53}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " with " + std::to_string(c.coins) + " coins");
        Gm().Coin(c.coins);
        Panel().Show(c.slot);
        EXPECT_FALSE(Panel().canHide) << "sliding in";
        // Read before any time passes: the panel starts one SlideOffset to the left of its resting
        // place at 0.
        EXPECT_FLOAT_EQ(Panel().rectBg->AnchoredPosition().x, -game::UnlockSlot::SlideOffset);
        EXPECT_EQ(Panel().txtCurrent->text, "2");
        EXPECT_EQ(Panel().txtIncrease->text, "3");
        EXPECT_TRUE(Panel().videoButton->GetNode().ActiveSelf());
        EXPECT_EQ(Panel().videoButton->AnchoredPosition().x, c.videoAt.x);
        EXPECT_EQ(Panel().videoButton->AnchoredPosition().y, c.videoAt.y);
        EXPECT_EQ(Panel().coinButton->GetNode().ActiveSelf(), c.coinButton);
        if (c.coinButton) {
            EXPECT_EQ(Panel().txtPrice->text, std::to_string(price));
            EXPECT_EQ(Panel().txtPrice->color, c.priceColor);
        }
        Seconds(game::UnlockSlot::SlideTime + 0.1f);
        EXPECT_TRUE(Panel().canHide);
        EXPECT_FLOAT_EQ(Panel().rectBg->AnchoredPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(Panel().cv->alpha, 1.0f);
        ASSERT_EQ(Press("UnlockSlot/Bg/BtnClose"), PressResult::Pressed);
        Seconds(game::UnlockSlot::SlideTime + 0.1f);
        EXPECT_FALSE(Panel().GetNode().ActiveSelf()) << "gone to the right";
        // Closing buys nothing. The slot staying locked also keeps the count at 2 for the next
        // case.
        EXPECT_FALSE(Gm().squadPetUse[static_cast<size_t>(c.slot)].unlock);
    }
}

TEST_F(UnlockSlotTest, ExactlyEnoughCoinsOpenALevelSlotThatStaysOpenAndEmptyOverARestart) {
    Start();
    const int level = LockedSlot(game::MySquad::TypeUnlock::Level);
    const int price = Gm().squadPetUse[static_cast<size_t>(level)].price;
    int boxCalls = 0;

    Gm().Coin(price - 1);
    ShowOpened(level, &boxCalls);
    ASSERT_EQ(Press("BtnCoin"), PressResult::Pressed);
    EXPECT_FALSE(Gm().squadPetUse[static_cast<size_t>(level)].unlock) << "one coin short opens nothing";
    EXPECT_EQ(Gm().Coin(), price - 1);
    EXPECT_TRUE(Panel().GetNode().ActiveSelf());

    Gm().Coin(price);
    // Shown again over the panel that is still open, with the same counter. The single call
    // expected below therefore also proves that the refused purchase reported nothing.
    ShowOpened(level, &boxCalls);
    ASSERT_EQ(Press("BtnCoin"), PressResult::Pressed);
    EXPECT_EQ(Gm().Coin(), 0);
    EXPECT_EQ(game::UIManager::ins->coinValue->txtValueCoin->text, "0");
    EXPECT_TRUE(Gm().squadPetUse[static_cast<size_t>(level)].unlock);
    EXPECT_EQ(Gm().squadPetUse[static_cast<size_t>(level)].idPet, -1);
    EXPECT_EQ(Gm().TotalSlotSquadUnlock(), 3);
    EXPECT_EQ(boxCalls, 1) << "the box is told to show itself open";
    Seconds(game::UnlockSlot::SlideTime + 0.1f);
    EXPECT_FALSE(Panel().GetNode().ActiveSelf());

    // The payment and the opened slot must both have been saved; one without the other would give
    // the coins back or lose the slot.
    Start();
    EXPECT_EQ(Gm().Coin(), 0);
    EXPECT_TRUE(Gm().squadPetUse[static_cast<size_t>(level)].unlock);
    EXPECT_EQ(Gm().squadPetUse[static_cast<size_t>(level)].idPet, -1);
    EXPECT_EQ(Gm().TotalSlotSquadUnlock(), 3);
}

TEST_F(UnlockSlotTest, AVideoSlotOpensOnlyOnAnEarnedRewardAndIsNeverPaidForTwice) {
    Start();
    const int video = LockedSlot(game::MySquad::TypeUnlock::Video);
    std::vector<bool> videos{false, true};
    size_t asked = 0;
    // Answers at once with the next scripted result. If more videos are requested than were
    // scripted, at() throws and the test fails.
    Panel().ads.rewarded = [&](std::function<void(bool)> done) { done(videos.at(asked++)); };

    ShowOpened(video);
    ASSERT_EQ(Press("BtnVideo"), PressResult::Pressed);
    EXPECT_FALSE(Gm().squadPetUse[static_cast<size_t>(video)].unlock) << "a video closed early";
    // A closing panel stays active until its slide ends, so only after this wait does being active
    // mean that it stayed.
    Seconds(game::UnlockSlot::SlideTime + 0.1f);
    EXPECT_TRUE(Panel().GetNode().ActiveSelf()) << "the panel stays for another try";
    ASSERT_EQ(Press("BtnVideo"), PressResult::Pressed);
    EXPECT_TRUE(Gm().squadPetUse[static_cast<size_t>(video)].unlock);
    EXPECT_EQ(Gm().TotalSlotSquadUnlock(), 3);

    // A level slot's video earned while the panel still slides in opens it; the
    // panel stays, and its coin button then charges nothing.
    const int level = LockedSlot(game::MySquad::TypeUnlock::Level);
    // Both earlier answers are used up by now, so the next request reads this one at index 2.
    videos.push_back(true);
    Gm().Coin(100000);
    Panel().Show(level);
    // Called directly, with no time since Show, so that the reward arrives while the panel is
    // still sliding in.
    Panel().AddSlotVideo();
    EXPECT_TRUE(Gm().squadPetUse[static_cast<size_t>(level)].unlock);
    Seconds(game::UnlockSlot::SlideTime + 0.1f);
    EXPECT_TRUE(Panel().GetNode().ActiveSelf()) << "closing is ignored while it slides in";
    ASSERT_EQ(Press("BtnCoin"), PressResult::Pressed);
    // The balance is unchanged although the coin button was pressed, because the video had already
    // opened the slot.
    EXPECT_EQ(Gm().Coin(), 100000);
}

}  // namespace
