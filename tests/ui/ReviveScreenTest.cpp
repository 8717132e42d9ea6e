// The revive screen inside the real game: hidden until a defeat shows it, reached
// by real taps: a watched video revives the squad where it fell, the free choice
// takes the hero back to the healing point.
#include "e2e/GameFixture.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/TutorialController.h"
#include "ui/MenuUI.h"
#include "ui/UIManager.h"
#include "ui/UIRevive.h"

namespace {

using platform::Vector2;
using platform::Vector3;
using platform::ui::Rect;

// Brings the hero to a defeat in the running game and then uses the revive screen through pointer
// events aimed at where its buttons are laid out. One helper sets the defeated state by hand for
// the layout test, the other lets the pets take real damage for the tests of the two choices. The
// ad hooks are replaced by callbacks that answer at once, and this has to happen before the
// defeat, because the opening screen already asks for an interstitial.
class ReviveScreenTest : public testsupport::GameFixture {
protected:
    game::UIManager& Ui() const { return *game::UIManager::ins; }
    game::UIRevive& Revive() const { return *Ui().revive; }

    // The hero as a defeat leaves him: away from every healing point, held, the
    // revive screen up.
    void Beaten() {
        // Six units along both ground axes put the hero about 8.5 units from the healing point,
        // far enough for a return to it to be told from staying in place.
        Hero().main->SetPosition(Map().GetAreaRevive() + Vector3{6, 0, 6});
        Frames(2);
        Hero().SetStatus(game::PlayerStatus::UIShow);
        Gc().SetGameState(game::GameState::UIShow);
        Ui().ShowUI(game::MenuUI::Revive);
        Frames(1);
    }

    // A real defeat away from every healing point: every pet falls, and a second
    // later the revive screen is up.
    void SquadBeaten() {
        // Past the first-run battle, where the squad cannot fall.
        game::TutorialController::ins->skipTutorial = true;
        Hero().main->SetPosition(Map().GetAreaRevive() + Vector3{6, 0, 6});
        Frames(2);
        // The list is held by value, so a falling pet cannot disturb the loop over it.
        std::vector<game::Pet*> squad = Pets();
        // Remembered before the defeat, to check later that the whole squad stands again and not
        // just some of it.
        squadSize = squad.size();
        ASSERT_GT(squadSize, 0u);
        for (game::Pet* pet : squad) pet->TakeDamage(1e9f);
        // Polls for up to 180 frames and goes on as soon as the screen is up, so the exact delay
        // does not matter.
        ASSERT_TRUE(RunUntil([this] { return Revive().Showing(); }, 180)) << "the defeat opened no revive screen";
        ASSERT_TRUE(Alive().empty());
    }

    // Both events carry pointer 0 and the same point, which makes them one click, and no frame
    // runs between them. The point comes from a laid-out rectangle, so Layout must run before it
    // is worked out.
    void Tap(platform::ui::EventSystem& events, Vector2 at) {
        events.Feed({platform::PointerEvent::Kind::Down, 0, at});
        events.Feed({platform::PointerEvent::Kind::Up, 0, at});
    }

    std::vector<game::MonsterControl*> Alive() const { return Hero().playerCombat->PetAlive(); }

    size_t squadSize = 0;

    // Touching edges still count as inside, so a button as wide as the screen passes.
    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }
    // The comparisons are strict, so two rectangles that merely share an edge do not overlap: one
    // ending at 100 and one starting at 100 are apart.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
};

TEST_F(ReviveScreenTest, TheScreenIsHiddenUntilShownAndOnlyTheReviveScreenShowsIt) {
    Start();
    ASSERT_NE(Ui().revive, nullptr);
    EXPECT_FALSE(Revive().Showing()) << "a fresh game shows no revive screen";
    Ui().ShowUI(game::MenuUI::Revive);
    EXPECT_TRUE(Revive().GetNode().ActiveInHierarchy());
    for (game::MenuUI other : {game::MenuUI::GamePlay, game::MenuUI::Inventory, game::MenuUI::None}) {
        // Shown again in each pass, so that every one of the three switches starts from a visible
        // revive screen.
        Ui().ShowUI(game::MenuUI::Revive);
        Ui().ShowUI(other);
        EXPECT_FALSE(Revive().Showing()) << "screen " << static_cast<int>(other);
        EXPECT_EQ(Ui().current, other);
    }
}

TEST_F(ReviveScreenTest, BothChoicesSitOnScreenApartOnAPhoneOfAnyHeight) {
    Start();
    Beaten();
    for (Vector2 screen : {Vector2{540, 960}, Vector2{1080, 2340}, Vector2{1536, 2048}}) {
        game->GetInput().SetScreenSize(screen);
        platform::ui::EventSystem events(game->GetScene(), game->GetInput());
        // The rectangles read below depend on the screen size just set, so the layout has to be
        // worked out first.
        events.Layout();
        const Rect whole{0, 0, screen.x, screen.y};
        const Rect video = Revive().btnRevive->GetNode().GetComponent<platform::ui::RectTransform>()->ScreenRect();
        const Rect back = Revive().btnHealingPoint->GetNode().GetComponent<platform::ui::RectTransform>()->ScreenRect();
        EXPECT_TRUE(Inside(video, whole)) << screen.x << "x" << screen.y;
        EXPECT_TRUE(Inside(back, whole)) << screen.x << "x" << screen.y;
        EXPECT_FALSE(Overlap(video, back)) << screen.x << "x" << screen.y;
        // Five percent of the height is 48 pixels on a 960 pixel screen and 117 on one of 2340.
        EXPECT_GT(back.height, screen.y * 0.05f) << "big enough for a thumb";
    }
}

TEST_F(ReviveScreenTest, TheVideoChoiceRevivesTheSquadWhereItFellOnlyAfterAVideoWatchedToTheEnd) {
    Start();
    std::vector<bool> videos{false, true};  // closed early, then watched
    int asked = 0;
    // Each request uses up the next answer: the first reports a video not finished, the second one
    // watched. A third request would throw from at(), so an extra one cannot pass unnoticed.
    Revive().ads.rewarded = [&](std::function<void(bool)> done) { done(videos.at(static_cast<size_t>(asked++))); };
    SquadBeaten();
    const Vector3 fell = HeroPosition();
    game->GetInput().SetScreenSize({540, 960});
    platform::ui::EventSystem events(game->GetScene(), game->GetInput());
    ASSERT_TRUE(Revive().btnRevive->interactable);

    events.Layout();
    Tap(events, Revive().btnRevive->GetNode().GetComponent<platform::ui::RectTransform>()->ScreenRect().Center());
    // The frames give a wrongly started revival time to show itself before the checks.
    Frames(30);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Revive().Showing()) << "a video closed early revives nobody";
    EXPECT_EQ(Gc().gameState, game::GameState::UIShow);
    EXPECT_TRUE(Alive().empty());

    // A tap beside the panel lands on the backdrop, not on the world behind it.
    events.Feed({platform::PointerEvent::Kind::Down, 0, {10, 480}});
    EXPECT_TRUE(events.PointerOnWidget(0));
    events.Feed({platform::PointerEvent::Kind::Up, 0, {10, 480}});
    Frames(1);
    EXPECT_TRUE(Revive().Showing());

    events.Layout();
    Tap(events, Revive().btnRevive->GetNode().GetComponent<platform::ui::RectTransform>()->ScreenRect().Center());
    // No frame has run since the tap, so the revival and the switch back to play have to happen
    // within the click itself.
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(Revive().Showing());
    EXPECT_EQ(Ui().current, game::MenuUI::GamePlay);
    EXPECT_EQ(Gc().gameState, game::GameState::None);
    EXPECT_EQ(Hero().playerStatus, game::PlayerStatus::FreeTime);
    EXPECT_LT(Flat(HeroPosition(), fell), 0.01f) << "revived on the spot";
    ASSERT_EQ(Alive().size(), squadSize) << "the whole squad stands again";
    for (game::MonsterControl* monster : Alive()) {
        auto* pet = dynamic_cast<game::Pet*>(monster);
        ASSERT_NE(pet, nullptr);
        EXPECT_FLOAT_EQ(pet->dataMyCollection->hpCurrent, pet->dataMyCollection->maxHp);
    }
}

TEST_F(ReviveScreenTest, TheHealingPointChoiceTakesTheHeroThereUnhealedAndAsksForAnInterstitialAgain) {
    Start();
    int interstitials = 0;
    // The callback may be empty, and calling an empty std::function throws, so it is tested first.
    Revive().ads.interstitial = [&](std::function<void()> closed) {
        ++interstitials;
        if (closed) closed();
    };
    // This hook makes the test fail if the free choice asks for a rewarded video.
    Revive().ads.rewarded = [](std::function<void(bool)>) { FAIL() << "the free way asks for no video"; };
    SquadBeaten();
    // Counted before any tap, so that the second interstitial can be put down to the return.
    EXPECT_EQ(interstitials, 1) << "one as the screen opens";

    game->GetInput().SetScreenSize({540, 960});
    platform::ui::EventSystem events(game->GetScene(), game->GetInput());
    events.Layout();
    Tap(events, Revive().btnHealingPoint->GetNode().GetComponent<platform::ui::RectTransform>()->ScreenRect().Center());
    EXPECT_EQ(interstitials, 2) << "and one after the return";
    EXPECT_FALSE(Revive().Showing());
    EXPECT_EQ(Ui().current, game::MenuUI::GamePlay);
    EXPECT_LT(Flat(HeroPosition(), Map().GetAreaRevive()), 0.01f);
    EXPECT_EQ(Hero().playerStatus, game::PlayerStatus::FreeTime);
    EXPECT_EQ(Gc().gameState, game::GameState::None);
    EXPECT_TRUE(Alive().empty()) << "the return itself heals nobody; the healing point does";
    Frames(1);
    EXPECT_TRUE(Ui().joyStick->ActiveSelf()) << "the joystick is back with the play screen";
}

}  // namespace
