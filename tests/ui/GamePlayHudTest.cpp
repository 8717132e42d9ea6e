// The play HUD inside the real game: the loading hand-over, the squad boxes, the
// busy and free switching, the countdowns, the context button and its rare fight,
// and the layout on phone and window shapes.
#include "e2e/GameFixture.h"

#include <algorithm>

#include "battle/BattleArea.h"
#include "battle/EnemyMonster.h"
#include "core/PoolManager.h"
#include "core/Prefs.h"
#include "data/DataMyCollection.h"
#include "platform/pool/Pool.h"
#include "platform/services/BannerStrip.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "ui/HealthBar.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetPress.h"
#include "tutorial/TutorialController.h"
#include "ui/BoxUIInfoPet.h"
#include "ui/UIGamePlay.h"
#include "ui/UILoading.h"
#include "world/BicycleTrigger.h"
#include "world/LandControl.h"

namespace {

using game::ButtonGamePlay;
using game::GameState;
using game::StatusBattle;
using platform::Vector2;
using platform::Vector3;
using platform::ui::PressResult;
using platform::ui::PressWidget;
using platform::ui::Rect;

// The tests put the game into a state, by the HUD's own setters, by SetGameState or by moving the
// hero, and then read the widgets rather than the HUD's bookkeeping. Most begin with Start(); the
// loading test builds the game itself. Area(), MakeRare() and StrongSquad() prepare the rare
// fight.
class GamePlayHud : public testsupport::GameFixture {
protected:
    game::UIManager& Ui() const { return *game::UIManager::ins; }
    game::UIGamePlay& Hud() const { return *Ui().gamePlay; }
    // Runs no frame after the press, so a test that waits for an effect must advance the game
    // itself.
    PressResult Press(const char* path) { return PressWidget(game->GetScene(), path); }

    static bool Shown(const platform::ui::Button* button) {
        // Asks about the whole chain of parents, so a button that is on under a hidden parent
        // counts as hidden. So does a null button.
        return button != nullptr && button->GetNode().ActiveInHierarchy();
    }

    // The visible context button, read from the widgets themselves.
    ButtonGamePlay Visible() const {
        // All four buttons are counted instead of stopping at the first, so two showing together
        // fail the check. The last one in table order is then returned.
        int shown = 0;
        ButtonGamePlay which = ButtonGamePlay::None;
        const std::pair<ButtonGamePlay, platform::ui::Button*> all[] = {{ButtonGamePlay::FightRare, Hud().btnFightRare},
                                                                        {ButtonGamePlay::Fishing, Hud().btnFishing},
                                                                        {ButtonGamePlay::Egg, Hud().btnClaimEgg},
                                                                        {ButtonGamePlay::Drive, Hud().btnBicycle}};
        for (const auto& [kind, button] : all) {
            if (Shown(button)) {
                ++shown;
                which = kind;
            }
        }
        EXPECT_LE(shown, 1) << "at most one context button";
        return which;
    }

    game::BattleArea& Area(int land, int index) const {
        return *Map().allLandInMap.at(static_cast<size_t>(land))->allBattleAreas.at(static_cast<size_t>(index));
    }

    // Draws groups until a rare monster holds the area (the draw is seeded).
    void MakeRare(game::BattleArea& area) {
        // Each round returns the present group to the pool and then draws a new one, so discarded
        // monsters don't pile up. The state is looked at only after a draw, which means an area
        // that is already rare is drawn again too.
        for (int i = 0; i < 200; ++i) {
            for (game::MonsterControl* m : area.monsterInArea) game::PoolManager::ins->poolMonsterEnemy->Despawn(&m->GetNode());
            area.SpawnMonster(false);
            if (area.statusBattle == StatusBattle::MonsterRare) return;
        }
        // FAIL() ends this helper only, not the calling test. The caller's assert on the visible
        // button is what stops the test if no rare monster came.
        FAIL() << "no rare monster in 200 draws";
    }

    // The squad strong enough to beat a rare monster in good time.
    void StrongSquad() {
        for (game::Pet* pet : Pets()) {
            // The order matters: the level feeds the power, and Revive() comes last so that health
            // is filled to the new maximum and not to the old one.
            pet->dataMyCollection->levelMonster = 14;
            pet->CalculatePower();
            pet->dataMyCollection->Revive();
        }
    }
};

TEST_F(GamePlayHud, TheLoadingScreenHandsOverToPlayALittleOverFiveSecondsIn) {
    game::GameOptions options;
    options.dataDir = dataDir.string();
    // The game is built by hand here, because the frames under the loading screen are themselves
    // what is tested.
    game = std::make_unique<game::Game>(options);
    ASSERT_NE(Ui().loading, nullptr);
    EXPECT_TRUE(Ui().loading->Showing()) << "the game opens on the loading screen";
    // Kept so that the hand-over can be shown to ask for the first tutorial step exactly once.
    const int firstLoads = game::TutorialController::ins->firstLoads;

    // A negative time means "not yet". It ends the loop once a time is stored, and if 600 frames
    // pass without a hand-over it fails the first comparison after the loop.
    float handedOver = -1;
    for (int i = 0; i < 600 && handedOver < 0; ++i) {
        game->Frame(Step);
        // The clock is read after the frame that removed the loading screen, so the time may be
        // late by a frame. The margin of 0.1 seconds leaves room for that.
        if (!LoadingShown()) handedOver = game->GetScene().GetClock().Time();
        if (handedOver < 0) {
            EXPECT_FALSE(Hud().Showing());
            // NotFound is stricter than NotPressable: the button must be absent, not merely dead.
            EXPECT_EQ(Press("GamePlay/BtnEvolve"), PressResult::NotFound) << "nothing of the HUD under the loading screen";
        }
    }
    EXPECT_GT(handedOver, game::UILoading::LoadTime);
    EXPECT_LT(handedOver, game::UILoading::LoadTime + 0.1f);
    EXPECT_EQ(Ui().current, game::MenuUI::GamePlay);
    EXPECT_TRUE(Hud().Showing());
    EXPECT_EQ(game::TutorialController::ins->firstLoads, firstLoads + 1) << "the first tutorial step is asked for";
    EXPECT_TRUE(Gc().canShowTutorial);
    EXPECT_NEAR(Ui().loading->slider->Value(), 1.0f, 1e-4f);
}

TEST_F(GamePlayHud, SquadBoxesShowTheOccupiedOpenSlotsWithTheirPetsLookHealthAndState) {
    Start();
    auto& squad = Gm().squadPetUse;
    ASSERT_GE(squad.size(), 3u);
    ASSERT_GE(squad[0].idPet, 0);
    // An idPet of -1 marks an empty slot, while a locked slot is told by unlock. Both cases have
    // to hide their box, so one of each is made sure of first.
    ASSERT_EQ(squad[1].idPet, -1) << "a first run has one pet";
    ASSERT_FALSE(squad[2].unlock);
    game::BoxUIInfoPet& first = *Hud().infoPets[0];
    EXPECT_TRUE(first.GetNode().ActiveSelf());
    EXPECT_FALSE(Hud().infoPets[1]->GetNode().ActiveSelf()) << "an empty slot has no box";
    EXPECT_FALSE(Hud().infoPets[2]->GetNode().ActiveSelf()) << "a locked slot has no box";
    EXPECT_FALSE(first.imgPet->parts.empty()) << "the icon is the pet's own model";
    EXPECT_EQ(first.pet, Pets().front());
    EXPECT_FLOAT_EQ(first.healthBar->maxHealth, first.dataMyCollection->maxHp);
    EXPECT_FALSE(first.DeadShown());

    // Beaten: the cross is over the icon.
    first.dataMyCollection->hpCurrent = 0;
    // The health was written straight into the record, so the box has to be told to look again.
    // The same goes for the revival below.
    first.CheckDead();
    EXPECT_TRUE(first.DeadShown());
    EXPECT_TRUE(first.deadX->ActiveSelf());
    first.dataMyCollection->Revive();
    first.CheckDead();
    EXPECT_FALSE(first.deadX->ActiveSelf());

    // The frame tells rare and evolved apart.
    struct Frame {
        bool rare, evolve;
        int index;
    };
    // The index isn't a plain count of the two flags: rare alone gives 1, rare and evolved 2,
    // evolved alone 3. Swapping the last two would mix up their border colours.
    for (Frame f : {Frame{false, false, 0}, Frame{true, false, 1}, Frame{true, true, 2}, Frame{false, true, 3}}) {
        first.SetBorderPet(f.rare, f.evolve);
        EXPECT_EQ(first.Border(), f.index);
        EXPECT_EQ(first.imgBorder->outlineColor, Hud().borderBoxPet[static_cast<size_t>(f.index)]);
    }

    // A second pet in the open slot gets the second box.
    squad[1].idPet = squad[0].idPet == 1 ? 2 : 1;
    // The second pet is of another species than the first, 1 or else 2, so the two slots don't
    // share a record. One point of health keeps it from counting as beaten.
    Gm().myCollectionDatas[static_cast<size_t>(squad[1].idPet)].hpCurrent = 1;
    // The pet is spawned before the HUD is refreshed, since its box must end up pointing at the
    // monster in the slot.
    Gc().SpawnPet(squad[1], false, true);
    Hud().UpdateSquadPet();
    EXPECT_TRUE(Hud().infoPets[1]->GetNode().ActiveSelf());
    EXPECT_EQ(Hud().infoPets[1]->pet, squad[1].monster);
}

TEST_F(GamePlayHud, TheButtonsGoDeadWhileTheGameIsBusyAndComeBackWhenItIsFree) {
    Start();
    game::Prefs::BOOKTUTORIAL(1);
    Ui().ShowUI(game::MenuUI::GamePlay);  // the show work runs again and reads the preference
    ASSERT_TRUE(Shown(Hud().btnInventory));
    game::BoxUIInfoPet& box = *Hud().infoPets[0];
    // Every busy state is followed by a return to None, so each round shows both the switching off
    // and the recovery, and starts from a free HUD.
    for (GameState busy : {GameState::OnBattle, GameState::UIShow, GameState::Dead}) {
        SCOPED_TRACE(static_cast<int>(busy));
        Gc().SetGameState(busy);
        EXPECT_TRUE(Hud().busy);
        // The button is still there but refuses the press; once the preference is 0 below, the
        // same path gives NotFound.
        EXPECT_EQ(Press("GamePlay/BtnInventory"), PressResult::NotPressable);
        EXPECT_FALSE(Hud().btnHealling->interactable);
        EXPECT_EQ(Press("BoxUIInfoPet 0/BtnEvolve"), PressResult::NotPressable);
        // The egg timer is switched as a group: half transparent and closed to input while busy,
        // both undone afterwards.
        EXPECT_FLOAT_EQ(Hud().eggTimer->canvasGroup->alpha, 0.5f);
        EXPECT_FALSE(Hud().eggTimer->canvasGroup->interactable);
        Gc().SetGameState(GameState::None);
        EXPECT_FALSE(Hud().busy);
        EXPECT_TRUE(Hud().btnInventory->interactable);
        EXPECT_TRUE(Hud().btnHealling->interactable);
        EXPECT_TRUE(box.btnEvolve->interactable);
        EXPECT_FLOAT_EQ(Hud().eggTimer->canvasGroup->alpha, 1.0f);
        EXPECT_TRUE(Hud().eggTimer->canvasGroup->interactable);
    }

    // The inventory button waits for the inventory tutorial, each time the HUD shows.
    game::Prefs::BOOKTUTORIAL(0);
    // Changing the preference alone isn't enough: the button is decided when the HUD is shown, so
    // the HUD is shown again.
    Ui().ShowUI(game::MenuUI::GamePlay);
    EXPECT_FALSE(Shown(Hud().btnInventory));
    EXPECT_EQ(Press("GamePlay/BtnInventory"), PressResult::NotFound);
}

TEST_F(GamePlayHud, TheBonusCountdownsReadMinutesAndSecondsAndHideAtZero) {
    Start();
    struct Countdown {
        void (game::UIGamePlay::*set)(float);
        platform::ui::Text* text;
    };
    // Pairs each setter with its own text, so a setter wired to another countdown's text would be
    // caught.
    for (Countdown c : {Countdown{&game::UIGamePlay::TimeCoin, Hud().txtTimeCoin},
                        Countdown{&game::UIGamePlay::TimeDmg, Hud().txtTimeDmg},
                        Countdown{&game::UIGamePlay::TimeSpeed, Hud().txtTimeSpeed}}) {
        (Hud().*c.set)(299.6f);
        // The part seconds are dropped: 299.6 is 4 minutes and 59.6 seconds and reads 04:59.
        // Rounding to the nearest second would give 05:00.
        EXPECT_EQ(c.text->text, "04:59");
        EXPECT_TRUE(c.text->GetNode().ActiveInHierarchy());
        (Hud().*c.set)(0.0f);
        EXPECT_FALSE(c.text->GetNode().ActiveInHierarchy());
    }
}

TEST_F(GamePlayHud, WithOverlappingContextAreasTheLastEnterOrLeaveWins) {
    Start();
    game::BattleArea* area = &Area(0, 1);
    // Neither the hero nor the bicycle is moved into place; the enter and leave calls are made
    // directly, so their order is fully under the test's control.
    auto& bike = game->GetScene().CreateNode("Bike")->AddComponent<game::BicycleTrigger>();

    Hud().SetFightRare(true, area);
    EXPECT_EQ(Visible(), ButtonGamePlay::FightRare);
    Hud().SetBycycle(&bike);
    EXPECT_EQ(Visible(), ButtonGamePlay::Drive) << "the later enter wins";
    // Null means the hero has left the bicycle. The rare area was never left, yet its button
    // doesn't return, because the HUD shows the last event and doesn't keep a stack of areas.
    Hud().SetBycycle(nullptr);
    EXPECT_EQ(Visible(), ButtonGamePlay::None) << "leaving one hides the button though he stands in the other";
    Hud().SetFightRare(false, area);
    EXPECT_EQ(Visible(), ButtonGamePlay::None);

    // The same overlap in the other order, so the rule is shown not to favour one kind of button.
    Hud().SetBycycle(&bike);
    Hud().SetFightRare(true, area);
    EXPECT_EQ(Visible(), ButtonGamePlay::FightRare);
    Hud().SetFightRare(false, area);
    EXPECT_EQ(Visible(), ButtonGamePlay::None);
    // Leaving must also forget the area, or a later call to fight would still have a target.
    EXPECT_EQ(Hud()._battleAreaRare, nullptr);

    // Pressing with nothing remembered does nothing.
    Hud().FightBattlRare();
    EXPECT_EQ(Gc().gameState, GameState::None);
}

TEST_F(GamePlayHud, ARareMonsterIsFoughtOnlyAfterAWatchedVideoAndTheAreaComesBack) {
    // The round without a video runs first and must change nothing; the second gets the reward and
    // goes on through the fight to the refill.
    for (auto policy : {platform::services::AdPolicy::None, platform::services::AdPolicy::Reward}) {
        const bool rewards = policy == platform::services::AdPolicy::Reward;
        SCOPED_TRACE(rewards ? "reward" : "none");
        game::GameOptions options;
        options.adPolicy = policy;
        Start(options);
        // Done before the hero enters the area, so the squad has its full strength when the fight
        // starts.
        StrongSquad();
        game::BattleArea& area = Area(0, 1);
        MakeRare(area);
        Hero().main->SetPosition(area.GetNode().Position());
        // The position is set directly, so a few frames are needed for the area to notice the hero
        // and raise the button.
        Frames(5);
        ASSERT_EQ(Visible(), ButtonGamePlay::FightRare) << "the hero stands in the rare area";
        EXPECT_EQ(Press("GamePlay/BtnFightRare"), PressResult::Pressed);
        Seconds(1.0f);
        if (!rewards) {
            EXPECT_EQ(Visible(), ButtonGamePlay::FightRare) << "no video, no fight: the button stays";
            EXPECT_EQ(Gc().gameState, GameState::None);
            EXPECT_EQ(area.statusBattle, StatusBattle::MonsterRare);
            // The monster still roams, so the fight hasn't begun behind an unchanged button
            // either.
            EXPECT_EQ(area.monsterInArea.front()->statePet, game::StatePet::RunAround);
            // The game is torn down before its data folder is deleted, so nothing is using the
            // files any more. The second round then starts without the first round's saves.
            game.reset();
            std::filesystem::remove_all(dataDir);
            continue;
        }
        EXPECT_EQ(Visible(), ButtonGamePlay::None);
        EXPECT_EQ(Gc().gameState, GameState::OnBattle);
        EXPECT_EQ(area.monsterInArea.front()->statePet, game::StatePet::Fight);
        EXPECT_TRUE(RunUntil([&] { return area.statusBattle == StatusBattle::Clear; }, 60 * 90)) << "the rare is beaten";
        // The hero is taken out of the cleared area before the wait for the new group.
        Hero().main->SetPosition(Map().GetAreaRevive());
        EXPECT_TRUE(RunUntil([&] { return area.statusBattle != StatusBattle::Clear; }, 60 * 40)) << "a new group arrives";
    }
}

TEST_F(GamePlayHud, TheHudStaysOnScreenClearOfTheMiddleAndTheBannerStripOnEveryShape) {
    Start();
    // The fullest HUD: every box, a context button, all countdowns.
    for (game::BoxUIInfoPet* box : Hud().infoPets) box->GetNode().SetActive(true);
    // Called directly with no area behind it, as only the layout matters here.
    Hud().ShowButton(ButtonGamePlay::FightRare);
    Hud().TimeCoin(100);
    Hud().TimeDmg(100);
    Hud().TimeSpeed(100);
    // The canvas weight was set once for the window the game started in; the
    // landscape window is a resize after that.
    for (Vector2 screen : {Vector2{540, 960}, Vector2{1080, 2340}, Vector2{800, 600}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        game->GetInput().SetScreenSize(screen);
        // The safe area is the whole window, so the margins checked below are those of the layout
        // alone.
        game->GetInput().SetSafeArea({0, 0, screen.x, screen.y});
        Frames(1);  // the bottom row follows the window
        // Made anew for each shape, after the frame that moved the bottom row, so the list holds
        // rectangles for the present window.
        platform::ui::EventSystem events(game->GetScene(), game->GetInput());
        const platform::ui::WidgetList& list = events.Layout();
        // The strip's height is scaled from canvas units to window pixels, the unit of the
        // rectangles it is compared with.
        const float strip =
            platform::services::BannerStrip::Height * platform::ui::Canvas::ScaleFor(screen, {1080, 1920}, 0.0f);
        const Vector2 middle{screen.x * 0.5f, screen.y * 0.5f};
        std::vector<Rect> buttons;
        int checked = 0;
        for (const platform::ui::WidgetDraw& item : list.Items()) {
            const platform::Node* top = &item.rect->GetNode();
            while (top->Parent() != nullptr && top->Parent()->Name() != "Canvas") top = top->Parent();
            // top is now the ancestor directly under the canvas, so widgets of other screens and
            // popups are left out.
            if (top->Name() != "HUD" && top->Name() != "CoinCounter") continue;
            // The settings panel slides in from above the screen when opened.
            bool panel = false;
            // The walk starts at the widget itself, so the panel's own background is skipped along
            // with its contents.
            for (const platform::Node* n = &item.rect->GetNode(); n != nullptr; n = n->Parent()) {
                panel = panel || n->Name() == "GroupSetting";
            }
            if (panel) continue;
            const Rect r = item.rect->ScreenRect();
            ++checked;
            // Half a pixel is allowed on each edge for rounding in the scaling.
            EXPECT_GE(r.x, -0.5f) << item.rect->GetNode().Name();
            EXPECT_GE(r.y, -0.5f) << item.rect->GetNode().Name();
            EXPECT_LE(r.x + r.width, screen.x + 0.5f) << item.rect->GetNode().Name();
            // Positions grow downwards and the strip lies along the bottom, so the lowest edge
            // allowed is the window's height less the strip.
            EXPECT_LE(r.y + r.height, screen.y - strip + 0.5f) << item.rect->GetNode().Name() << " is on the banner strip";
            EXPECT_FALSE(r.Contains(middle)) << item.rect->GetNode().Name() << " covers the middle";
            // Buttons and the counters must not lie on each other.
            const std::string& name = item.rect->GetNode().Name();
            // rfind with position 0 is a test for a prefix: it accepts names that begin with
            // "Time" and no others.
            if (item.rect->GetNode().GetComponent<platform::ui::Button>() != nullptr || name == "coinValue" ||
                name.rfind("Time", 0) == 0) {
                // One button can yield several drawn items with the same rectangle. Without this
                // check it would be reported as overlapping itself.
                if (std::find_if(buttons.begin(), buttons.end(), [&](const Rect& o) {
                        return o.x == r.x && o.y == r.y && o.width == r.width;
                    }) == buttons.end()) {
                    buttons.push_back(r);
                }
            }
        }
        // Guards against an empty pass: if the filters let nothing through, the checks above would
        // never have run.
        EXPECT_GT(checked, 20);
        for (size_t i = 0; i < buttons.size(); ++i) {
            // Starting at i + 1 compares each pair once and never a widget with itself.
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const Rect& a = buttons[i];
                const Rect& b = buttons[j];
                // The comparisons are strict, so widgets that only touch are accepted: one from 0
                // to 10 and the next starting at 10 don't overlap, since 10 < 10 is false.
                const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
                EXPECT_FALSE(overlap) << "two widgets overlap at " << a.x << "," << a.y << " and " << b.x << "," << b.y;
            }
        }
    }
}

}  // namespace
