// The revive screen inside the real game: hidden until a defeat shows it, reached
// by real taps, and only its free choice leads back to the map.
#include "e2e/GameFixture.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "ui/MenuUI.h"
#include "ui/UIManager.h"
#include "ui/UIRevive.h"

namespace {

using platform::Vector2;
using platform::Vector3;
using platform::ui::Rect;

class ReviveScreenTest : public testsupport::GameFixture {
protected:
    game::UIManager& Ui() const { return *game::UIManager::ins; }
    game::UIRevive& Revive() const { return *Ui().revive; }

    // The hero as a defeat leaves him: away from every healing point, held, the
    // revive screen up.
    void Beaten() {
        Hero().main->SetPosition(Map().GetAreaRevive() + Vector3{6, 0, 6});
        Frames(2);
        Hero().SetStatus(game::PlayerStatus::UIShow);
        Gc().SetGameState(game::GameState::UIShow);
        Ui().ShowUI(game::MenuUI::Revive);
        Frames(1);
    }

    void Tap(platform::ui::EventSystem& events, Vector2 at) {
        events.Feed({platform::PointerEvent::Kind::Down, 0, at});
        events.Feed({platform::PointerEvent::Kind::Up, 0, at});
    }

    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }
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
        events.Layout();
        const Rect whole{0, 0, screen.x, screen.y};
        const Rect video = Revive().btnRevive->GetNode().GetComponent<platform::ui::RectTransform>()->ScreenRect();
        const Rect back = Revive().btnHealingPoint->GetNode().GetComponent<platform::ui::RectTransform>()->ScreenRect();
        EXPECT_TRUE(Inside(video, whole)) << screen.x << "x" << screen.y;
        EXPECT_TRUE(Inside(back, whole)) << screen.x << "x" << screen.y;
        EXPECT_FALSE(Overlap(video, back)) << screen.x << "x" << screen.y;
        EXPECT_GT(back.height, screen.y * 0.05f) << "big enough for a thumb";
    }
}

TEST_F(ReviveScreenTest, ATapOnTheVideoChoiceDoesNothingAndATapOnTheHealingPointChoiceTakesTheHeroThere) {
    Start();
    Beaten();
    game->GetInput().SetScreenSize({540, 960});
    platform::ui::EventSystem events(game->GetScene(), game->GetInput());
    const Vector3 fell = HeroPosition();

    // Without an ad service the video choice is greyed out and never revives.
    EXPECT_FALSE(Revive().btnRevive->interactable);
    events.Layout();
    Tap(events, Revive().btnRevive->GetNode().GetComponent<platform::ui::RectTransform>()->ScreenRect().Center());
    Frames(30);
    EXPECT_TRUE(Revive().Showing());
    EXPECT_EQ(Gc().gameState, game::GameState::UIShow);
    EXPECT_EQ(Hero().playerStatus, game::PlayerStatus::UIShow);
    EXPECT_LT(Flat(HeroPosition(), fell), 0.01f);

    // A tap beside the panel lands on the backdrop, not on the world behind it.
    events.Feed({platform::PointerEvent::Kind::Down, 0, {10, 480}});
    EXPECT_TRUE(events.PointerOnWidget(0));
    events.Feed({platform::PointerEvent::Kind::Up, 0, {10, 480}});
    Frames(1);
    EXPECT_TRUE(Revive().Showing());

    events.Layout();
    Tap(events, Revive().btnHealingPoint->GetNode().GetComponent<platform::ui::RectTransform>()->ScreenRect().Center());
    EXPECT_FALSE(Revive().Showing());
    EXPECT_EQ(Ui().current, game::MenuUI::GamePlay);
    EXPECT_LT(Flat(HeroPosition(), Map().GetAreaRevive()), 0.01f);
    EXPECT_EQ(Hero().playerStatus, game::PlayerStatus::FreeTime);
    EXPECT_EQ(Gc().gameState, game::GameState::None);
    Frames(1);
    EXPECT_TRUE(Ui().joyStick->ActiveSelf()) << "the joystick is back with the play screen";
}

}  // namespace
