// The screen framework's rules in a small scene of its own: which screens and
// popups a switch tells and in what order, the map fade's timing, the loading
// screen's bar, and the layout weights for phone shapes.
#include "platform/SceneTestSupport.h"

#include "activities/PopEgg.h"
#include "activities/PopEggOpen.h"
#include "activities/PopTreasure.h"
#include "activities/UIFishing.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "ui/MultiUI.h"
#include "ui/PopEvolve.h"
#include "ui/PopTame.h"
#include "ui/PopupManager.h"
#include "ui/SafeAreaFitter.h"
#include "ui/ScaleUI.h"
#include "ui/UIChoiceMap.h"
#include "ui/UIEvolve.h"
#include "ui/UIGamePlay.h"
#include "ui/UIInventory.h"
#include "ui/UILoadScene.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/UIRevive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::MenuPopup;
using game::MenuUI;
using platform::Node;
using platform::Vector2;
using testsupport::Frame;

// Checks the screen framework in bare scenes, where time moves by this fixed step each time a test
// runs a frame. For the switching tests, managers are wired by hand to recording screens that
// share one log: the log gives the order of the calls, and a walk through the scene tells what is
// really visible. The fade and loading tests run frames until the overlay goes or a frame limit is
// reached, then compare clock times. The layout tests hand the scene an input with a screen size
// before the first frame, since that is when the sizes are read.
constexpr float Step = 1.0f / 60.0f;

// A screen or popup that writes down every switch it is told, and does the base
// work only (its own show work needs the whole game).
template <class Screen>
class Recorded : public Screen {
public:
    // Points at the fixture's list and must be set before the first switch, because ActiveShow
    // writes through it without a check.
    std::vector<std::string>* log = nullptr;
    std::string name;
    // A plus after the name stands for shown and a minus for hidden. The entry is written before
    // the base call, so the log keeps the order in which the manager made its calls.
    void ActiveShow(bool value) override {
        log->push_back(name + (value ? "+" : "-"));
        game::ControlUI::ActiveShow(value);
    }
};

class ScreenFramework : public ::testing::Test {
protected:
    template <class Screen>
    Screen* Add(Node* parent, const std::string& name) {
        // The recorder is handed back as the plain screen type, so the managers store it like a
        // real screen and their virtual call still reaches the recording override.
        auto& screen = scene.CreateNode(name, parent)->AddComponent<Recorded<Screen>>();
        screen.log = &log;
        screen.name = name;
        return &screen;
    }

    void BuildScreens() {
        Node* canvas = scene.CreateNode("Canvas");
        ui = &canvas->AddComponent<game::UIManager>();
        ui->inventory = Add<game::UIInventory>(canvas, "inventory");
        ui->gamePlay = Add<game::UIGamePlay>(canvas, "gamePlay");
        ui->evolve = Add<game::UIEvolve>(canvas, "evolve");
        ui->revive = Add<game::UIRevive>(canvas, "revive");
        ui->choiceMap = Add<game::UIChoiceMap>(canvas, "choiceMap");
        ui->fishing = Add<game::UIFishing>(canvas, "fishing");
        ui->loading = Add<game::UILoading>(canvas, "loading");
        Node* popupNode = scene.CreateNode("Popups", canvas);
        popups = &popupNode->AddComponent<game::PopupManager>();
        popups->tame = Add<game::PopTame>(popupNode, "tame");
        popups->treasure = Add<game::PopTreasure>(popupNode, "treasure");
        popups->egg = Add<game::PopEgg>(popupNode, "egg");
        popups->eggOpen = Add<game::PopEggOpen>(popupNode, "eggOpen");
        // Named apart from the evolve screen, because both kinds write to the same log and are
        // listed together by Shown.
        popups->evolve = Add<game::PopEvolve>(popupNode, "popEvolve");
        // Hiding the popups writes entries of its own, so the log is emptied afterwards and each
        // test starts with a blank one.
        popups->HideAll();
        log.clear();
    }

    // Reads the visibility from the scene itself, as a check independent of the log. A node comes
    // before its children and siblings keep their order, so a screen is listed before any popup,
    // whose parent was created last.
    std::vector<std::string> Shown() {
        std::vector<std::string> on;
        for (const auto& child : scene.Root().Children()) Collect(*child, on);
        return on;
    }
    static void Collect(const Node& node, std::vector<std::string>& on) {
        if (auto* control = node.GetComponent<game::ControlUI>(); control != nullptr && control->Showing()) {
            on.push_back(node.Name());
        }
        for (const auto& child : node.Children()) Collect(*child, on);
    }

    platform::Scene scene;
    std::vector<std::string> log;
    game::UIManager* ui = nullptr;
    game::PopupManager* popups = nullptr;
};

TEST_F(ScreenFramework, EverySwitchTellsAllSevenScreensInTheirOrderAndShowingAgainRunsTheShowAgain) {
    BuildScreens();
    ui->ShowUI(MenuUI::Inventory);
    // The game screen is told first although the inventory was created first, so the order is the
    // manager's own. The screen being shown keeps its place in that order and is not moved to the
    // end.
    EXPECT_EQ(log, (std::vector<std::string>{"gamePlay-", "inventory+", "evolve-", "revive-", "choiceMap-", "fishing-",
                                             "loading-"}));
    EXPECT_EQ(Shown(), std::vector<std::string>{"inventory"});

    log.clear();
    ui->ShowUI(MenuUI::Inventory);
    // Index 1 is the inventory's place in the order checked above.
    EXPECT_EQ(log[1], "inventory+") << "the screen already up is shown again";
    EXPECT_EQ(Shown(), std::vector<std::string>{"inventory"});

    // Values without a screen of their own leave none up.
    for (MenuUI none : {MenuUI::None, MenuUI::Home, MenuUI::LoadScene}) {
        // The revive screen goes up first so that there is something to take down, and the log is
        // cleared after it so that the seven entries belong to the second switch alone.
        ui->ShowUI(MenuUI::Revive);
        log.clear();
        ui->ShowUI(none);
        EXPECT_EQ(log.size(), 7u);
        EXPECT_TRUE(Shown().empty()) << static_cast<int>(none);
        EXPECT_EQ(ui->current, none);
    }

    // A screen that was never built is skipped, the others are told as before.
    ui->evolve = nullptr;
    log.clear();
    ui->ShowUI(MenuUI::Evolve);
    EXPECT_EQ(log.size(), 6u);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ScreenFramework, PopupsAndScreensSwitchIndependently) {
    BuildScreens();
    Frame(scene, Step);  // the popup manager's start hides every popup
    EXPECT_EQ(log, (std::vector<std::string>{"tame-", "treasure-", "egg-", "eggOpen-", "popEvolve-"}));

    ui->ShowUI(MenuUI::GamePlay);
    popups->ShowPopup(MenuPopup::Tame);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"gamePlay", "tame"}));
    popups->ShowPopup(MenuPopup::Evolve);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"gamePlay", "popEvolve"})) << "one popup at a time";

    ui->ShowUI(MenuUI::Inventory);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"inventory", "popEvolve"})) << "a screen switch leaves the popup";
    ui->ShowUI(MenuUI::None);
    EXPECT_EQ(Shown(), std::vector<std::string>{"popEvolve"});
    popups->HideAll();
    EXPECT_TRUE(Shown().empty());
}

// --- the map fade --------------------------------------------------------------------

class FadeTest : public ::testing::Test {
protected:
    struct Moments {
        // Times are in seconds from the call that starts the fade. The -1 stays if a callback does
        // not come, and the checks on the times then fail.
        float dark = -1, complete = -1;
        float alphaAtDark = -1;
        bool shownAtDark = false;
    };

    // Runs a fade around a routine that takes `routineSeconds` (none when negative).
    Moments Run(float routineSeconds) {
        auto& fade = game::UILoadScene::Create(scene, nullptr);
        // Left as it is when the time is negative, this empty handle stands for having no routine
        // to wait for.
        platform::RoutineHandle work;
        if (routineSeconds >= 0) {
            // The time is passed as a parameter and not captured: a coroutine keeps copies of its
            // parameters, while the temporary lambda and its captures are gone once this statement
            // ends.
            work = fade.StartRoutine([](float s) -> platform::Routine { co_await platform::Wait(s); }(routineSeconds));
        }
        Moments m;
        const auto& clock = scene.GetClock();
        const float t0 = clock.Time();
        // Both callbacks write into locals by reference. This holds because the loop below runs
        // the fade to its end before the function returns.
        fade.OnShow(
            work,
            [&] {
                m.dark = clock.Time() - t0;
                m.alphaAtDark = fade.Alpha();
                m.shownAtDark = fade.Showing();
            },
            [&] { m.complete = clock.Time() - t0; });
        EXPECT_TRUE(fade.Showing());
        EXPECT_FLOAT_EQ(fade.Alpha(), 1.0f) << "black at once";
        // The limit of 180 frames is three seconds, twice the longest case of one second to dark
        // and half a second back.
        for (int i = 0; i < 180 && fade.Showing(); ++i) Frame(scene, Step);
        EXPECT_FALSE(fade.Showing()) << "the overlay goes once the fade is over";
        return m;
    }

    platform::Scene scene;
};

TEST_F(FadeTest, OnDarkWaitsForTheRoutineAndTheWholeFadeToBlack) {
    struct Case {
        float routine;   // seconds; negative: no routine
        float darkFrom;  // the earliest moment onDark may come
    };
    // The later of the two waits decides. A routine of 0.1 seconds still leaves the 0.3 of the
    // fade, while one of a full second holds the dark moment back until 1.0.
    for (Case c : {Case{-1, 0.3f}, Case{0.1f, 0.3f}, Case{1.0f, 1.0f}}) {
        SCOPED_TRACE(c.routine);
        Moments m = Run(c.routine);
        // The small allowance covers rounding in the clock, and the upper bound of three frames,
        // 0.05 seconds, catches a dark moment that comes late.
        EXPECT_GE(m.dark + 1e-4f, c.darkFrom);
        EXPECT_LT(m.dark, c.darkFrom + 3 * Step);
        EXPECT_FLOAT_EQ(m.alphaAtDark, 1.0f);
        EXPECT_TRUE(m.shownAtDark);
        EXPECT_NEAR(m.complete - m.dark, game::UILoadScene::FadeOutTime, 2 * Step) << "then half a second back";
    }
}

// --- the loading screen -----------------------------------------------------------------

TEST(LoadingScreen, TheBarTakesALittleOverFiveSecondsWhateverItStartsAt) {
    // A bar that begins at 0.9 must take as long as one that begins empty, so the value the slider
    // is left with cannot shorten the loading.
    for (float start : {0.0f, 0.9f}) {
        SCOPED_TRACE(start);
        platform::Scene scene;
        Node* canvas = scene.CreateNode("Canvas");
        auto& ui = canvas->AddComponent<game::UIManager>();
        ui.loading = &game::UILoading::Create(scene, canvas);
        ui.loading->slider->SetValueWithoutNotify(start);
        int appOpenAsked = 0;
        // Counts the request and answers false, which means that no ad was shown and the screen
        // has to hand over by itself.
        ui.loading->showAppOpen = [&] { return ++appOpenAsked, false; };
        // The -1 means not handed over yet. The loop stops at the first frame with the screen
        // gone, or after ten seconds.
        float handedOver = -1;
        for (int i = 0; i < 600 && handedOver < 0; ++i) {
            Frame(scene, Step);
            if (!ui.loading->Showing()) handedOver = scene.GetClock().Time();
        }
        EXPECT_GT(handedOver, game::UILoading::LoadTime);
        EXPECT_LT(handedOver, game::UILoading::LoadTime + 0.1f);
        EXPECT_EQ(appOpenAsked, 1);
        EXPECT_EQ(ui.current, MenuUI::GamePlay);
        EXPECT_NEAR(ui.loading->slider->Value(), 1.0f, 1e-4f) << "the slider's range holds the bar at full";
    }
}

TEST(LoadingScreen, AnAppOpenAdTakesTheHandOverAndTheScreenWaitsWithAFullBar) {
    platform::Scene scene;
    Node* canvas = scene.CreateNode("Canvas");
    auto& ui = canvas->AddComponent<game::UIManager>();
    ui.loading = &game::UILoading::Create(scene, canvas);
    ui.loading->showAppOpen = [] { return true; };
    // Ten seconds is well past the loading time, so a screen that is still up is waiting for the
    // ad and not for its bar.
    for (int i = 0; i < 600; ++i) Frame(scene, Step);
    EXPECT_TRUE(ui.loading->Showing());
    EXPECT_EQ(ui.current, MenuUI::Loading);
    EXPECT_NEAR(ui.loading->slider->Value(), 1.0f, 1e-4f);
    ui.loading->HandOver();  // the ad's dismissal
    EXPECT_FALSE(ui.loading->Showing());
    EXPECT_EQ(ui.current, MenuUI::GamePlay);
}

// --- layout -------------------------------------------------------------------------

TEST(Layout, TheWeightsAndScalesFollowThePhoneShapeOnceAtStart) {
    struct Case {
        Vector2 screen;
        float multi;  // MultiUI with its base 1280 x 720
        float scale;  // ScaleUI with its base 720 x 1280
    };
    // Each figure is the width's ratio to its base divided by the height's. ScaleUI does not go
    // above 1: 1536 x 2048 gives 2.133 / 1.6, about 1.33, and is held at 1, while 1080 x 2340
    // gives 1.5 / 1.828, about 0.82, and is kept.
    const Case cases[] = {
        {{1080, 2340}, (1080.0f / 1280) / (2340.0f / 720), (1080.0f / 720) / (2340.0f / 1280)},
        {{1536, 2048}, (1536.0f / 1280) / (2048.0f / 720), 1.0f},
        {{720, 1280}, (720.0f / 1280) / (1280.0f / 720), 1.0f},
        {{1280, 720}, 1.0f, 1.0f},
    };
    // Worked out apart from the formulas as a check on them: 0.84375 / 3.25 is about 0.2596, and
    // 1.2 / 2.844 about 0.4219.
    EXPECT_NEAR(cases[0].multi, 0.2596f, 1e-4f);
    EXPECT_NEAR(cases[1].multi, 0.4218f, 1e-4f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        platform::Scene scene;
        platform::Input input;
        // The size and the input must be in place before the first frame, in which the components
        // take their ratios.
        input.SetScreenSize(c.screen);
        scene.SetFacility(&input);
        Node* root = scene.CreateNode("Canvas");
        auto& canvas = root->AddComponent<platform::ui::Canvas>();
        auto& multi = root->AddComponent<game::MultiUI>();
        multi.scaler = &canvas;
        Node* element = scene.CreateNode("Element", root);
        // Starting from 2 tells multiplying from overwriting: the tall phone must end at about
        // 1.64 and not at 0.82.
        element->SetLocalScale({2, 2, 2});
        auto& scale = element->AddComponent<game::ScaleUI>();
        Frame(scene, Step);
        EXPECT_NEAR(multi.ratio, c.multi, 1e-5f);
        EXPECT_NEAR(canvas.matchWidthOrHeight, c.multi, 1e-5f);
        EXPECT_NEAR(scale.ratio, c.scale, 1e-5f);
        EXPECT_NEAR(element->LocalScale().x, 2 * c.scale, 1e-5f) << "multiplied into its own scale";
        // Only once: a later change of the screen does not move them.
        input.SetScreenSize({800, 600});
        Frame(scene, Step);
        EXPECT_NEAR(canvas.matchWidthOrHeight, c.multi, 1e-5f);
        EXPECT_NEAR(element->LocalScale().x, 2 * c.scale, 1e-5f);
    }
}

TEST(Layout, TheSafeAreaFitterCoversExactlyTheSafeArea) {
    platform::Scene scene;
    platform::Input input;
    input.SetScreenSize({1080, 2340});
    // The vertical position counts from the bottom edge: the bar takes 102 pixels, and the area
    // ends at 102 + 2100 = 2202, which leaves 138 for the notch.
    input.SetSafeArea({0, 102, 1080, 2100});  // a notch at the top and a bar at the bottom
    scene.SetFacility(&input);
    Node* root = scene.CreateNode("Canvas");
    root->AddComponent<platform::ui::Canvas>();
    Node* safe = scene.CreateNode("Safe", root);
    auto& rect = safe->AddComponent<platform::ui::RectTransform>();
    safe->AddComponent<game::SafeAreaFitter>();
    Frame(scene, Step);
    // The anchors are fractions of the screen, here about 0.044 to 0.941 in height and the full
    // width.
    EXPECT_FLOAT_EQ(rect.anchorMin.x, 0.0f);
    EXPECT_FLOAT_EQ(rect.anchorMin.y, 102.0f / 2340);
    EXPECT_FLOAT_EQ(rect.anchorMax.x, 1.0f);
    EXPECT_FLOAT_EQ(rect.anchorMax.y, 2202.0f / 2340);
}

// --- the HUD's countdown text --------------------------------------------------------------

TEST(Countdown, SecondsReadAsMinutesAndWholeSeconds) {
    struct Case {
        float t;
        const char* text;
    };
    // Fractions of a second are dropped, not rounded: 299.6 becomes 299, which is 4 minutes and 59
    // seconds. Times below zero are held at zero, so a countdown that has run out shows no minus
    // sign.
    for (Case c : {Case{299.6f, "04:59"}, Case{300.0f, "05:00"}, Case{180.0f, "03:00"}, Case{59.99f, "00:59"},
                   Case{0.4f, "00:00"}, Case{0.0f, "00:00"}, Case{-3.0f, "00:00"}}) {
        EXPECT_EQ(game::UIGamePlay::TimeText(c.t), c.text) << c.t;
    }
}

}  // namespace
