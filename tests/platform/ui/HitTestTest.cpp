#include "UiFixture.h"

#include "../SceneTestSupport.h"
#include "platform/ui/CanvasGroupState.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

using namespace platform;
using uitest::UiFixture;

namespace {

// Screen centre of the 540×960 fixture screen.
constexpr Vector2 Centre{270, 480};

TEST(HitTest, TopmostInteractableWidgetGetsTheTap) {
    UiFixture f;
    int lower = 0, upper = 0, child = 0;
    Node* a = f.ButtonBox(f.canvasNode, "lower", {}, {400, 400}, lower);
    Node* b = f.ButtonBox(f.canvasNode, "upper", {}, {200, 200}, upper);  // later sibling: on top

    f.Tap(Centre);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
    f.Tap({Centre.x + 80, Centre.y});  // outside the upper one (100 px wide), inside the lower
    EXPECT_EQ(lower, 1);

    // A child draws over its parent, even over a later sibling of the parent's subtree.
    f.ButtonBox(a, "child", {0, 0}, {100, 100}, child);
    f.Tap(Centre);
    EXPECT_EQ(upper, 2) << "the upper sibling still covers the lower one's child";
    b->SetActive(false);
    f.Tap(Centre);
    EXPECT_EQ(child, 1);
    EXPECT_EQ(lower, 1);
    EXPECT_TRUE(f.input.Pointers().empty()) << "taps on widgets never reach the game";
}

TEST(HitTest, LabelsPassThroughPanelsSwallowAndEmptySpaceReachesTheGame) {
    UiFixture f;
    int clicks = 0;
    Node* button = f.ButtonBox(f.canvasNode, "button", {}, {200, 200}, clicks);
    Node* label = button->CreateChild("label");
    label->AddComponent<ui::RectTransform>().sizeDelta = {200, 200};
    label->AddComponent<ui::Text>("Play");
    f.Tap(Centre);
    EXPECT_EQ(clicks, 1) << "a label over its button does not hide it";

    Node* panel = f.Box(f.canvasNode, "panel", {}, {600, 600});  // a plain image on top
    f.Tap(Centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(f.input.Pointers().empty());

    panel->GetComponent<ui::Image>()->raycastTarget = false;
    f.Tap(Centre);
    EXPECT_EQ(clicks, 2);

    f.Tap({20, 900});
    ASSERT_EQ(f.input.Pointers().size(), 2u);
    EXPECT_EQ(f.input.Pointers()[0].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(f.input.Pointers()[1].kind, PointerEvent::Kind::Up);
}

TEST(HitTest, PressStaysWithItsWidgetUntilReleased) {
    UiFixture f;
    int left = 0, right = 0;
    f.ButtonBox(f.canvasNode, "left", {-200, 0}, {200, 200}, left);
    f.ButtonBox(f.canvasNode, "right", {200, 0}, {200, 200}, right);
    // Press on the left, drag onto the right, release: neither clicks.
    f.events.Feed({PointerEvent::Kind::Down, 3, {170, 480}});
    f.events.Feed({PointerEvent::Kind::Move, 3, {370, 480}});
    f.events.Feed({PointerEvent::Kind::Up, 3, {370, 480}});
    EXPECT_EQ(left + right, 0);
    // Dragging off and back on before releasing still clicks.
    f.events.Feed({PointerEvent::Kind::Down, 3, {170, 480}});
    f.events.Feed({PointerEvent::Kind::Move, 3, {20, 20}});
    f.events.Feed({PointerEvent::Kind::Move, 3, {172, 482}});
    f.events.Feed({PointerEvent::Kind::Up, 3, {172, 482}});
    EXPECT_EQ(left, 1);
    // A drag that started on empty ground stays the game's when it crosses a button.
    f.events.Feed({PointerEvent::Kind::Down, 4, {20, 900}});
    f.events.Feed({PointerEvent::Kind::Move, 4, {370, 480}});
    f.events.Feed({PointerEvent::Kind::Up, 4, {370, 480}});
    EXPECT_EQ(right, 0);
    EXPECT_EQ(f.input.Pointers().size(), 3u);
}

TEST(HitTest, MaskClipsPointersToItsViewport) {
    UiFixture f;
    int clicks = 0;
    Node* view = f.canvasNode->CreateChild("view");
    view->AddComponent<ui::RectTransform>().sizeDelta = {200, 200};
    view->AddComponent<ui::RectMask>();
    f.ButtonBox(view, "item", {0, -150}, {200, 200}, clicks);  // half outside the view
    f.Tap({270, 480 + 40});   // inside both
    f.Tap({270, 480 + 80});   // on the item, below the viewport
    EXPECT_EQ(clicks, 1);
}

TEST(CanvasGroupTest, AlphaMultipliesAndGatesInteraction) {
    UiFixture f;
    int lower = 0, upper = 0;
    f.ButtonBox(f.canvasNode, "lower", {}, {400, 400}, lower);
    Node* panel = f.canvasNode->CreateChild("panel");
    panel->AddComponent<ui::RectTransform>().sizeDelta = {400, 400};
    auto& outer = panel->AddComponent<ui::CanvasGroup>();
    Node* inner = panel->CreateChild("inner");
    inner->AddComponent<ui::RectTransform>().sizeDelta = {400, 400};
    auto& innerGroup = inner->AddComponent<ui::CanvasGroup>();
    Node* button = f.ButtonBox(inner, "upper", {}, {200, 200}, upper);
    outer.alpha = 0.5f;
    innerGroup.alpha = 0.5f;

    ui::WidgetList& list = f.events.Layout();
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_FLOAT_EQ(list.Items()[1].alpha, 0.25f);

    // Not interactable: the button swallows the tap, nothing below gets it.
    outer.interactable = false;
    f.Tap(Centre);
    EXPECT_EQ(upper + lower, 0);
    EXPECT_FALSE(button->GetComponent<ui::Button>()->Click());
    // ... unless the inner group stops listening to its parents.
    innerGroup.ignoreParentGroups = true;
    f.Tap(Centre);
    EXPECT_EQ(upper, 1);
    innerGroup.ignoreParentGroups = false;

    // Not blocking: taps fall through to what lies beneath.
    outer.blocksRaycasts = false;
    f.Tap(Centre);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 1);
}

// A button keeps what it found above it between frames: every change to the
// tree or to the groups after it was first asked must still reach its answer.
TEST(CanvasGroupTest, AButtonAskedEveryFrameFollowsEveryChangeAboveIt) {
    struct Case {
        const char* what;
        void (*before)(UiFixture&, Node* panel, Node* button);
        void (*change)(UiFixture&, Node* panel, Node* button);
        bool interactable;
    };
    const Case cases[] = {
        {"a closed group added above", nullptr,
         [](UiFixture&, Node* panel, Node*) { panel->AddComponent<ui::CanvasGroup>().interactable = false; }, false},
        {"moved under a closed group", nullptr,
         [](UiFixture& f, Node*, Node* button) {
             Node* closed = f.canvasNode->CreateChild("closed");
             closed->AddComponent<ui::CanvasGroup>().interactable = false;
             button->SetParent(closed);
         },
         false},
        {"a closed group above switched off",
         [](UiFixture&, Node* panel, Node*) { panel->AddComponent<ui::CanvasGroup>().interactable = false; },
         [](UiFixture&, Node* panel, Node*) { panel->GetComponent<ui::CanvasGroup>()->SetEnabled(false); }, true},
        {"a group that ignores its parents added on the button",
         [](UiFixture&, Node* panel, Node*) { panel->AddComponent<ui::CanvasGroup>().interactable = false; },
         [](UiFixture&, Node*, Node* button) { button->AddComponent<ui::CanvasGroup>().ignoreParentGroups = true; },
         true},
        {"moved out from under a closed group that is then destroyed",
         [](UiFixture&, Node* panel, Node*) { panel->AddComponent<ui::CanvasGroup>().interactable = false; },
         [](UiFixture& f, Node* panel, Node* button) {
             button->SetParent(f.canvasNode);
             f.scene.DestroyImmediate(panel);
         },
         true},
        {"a canvas of its own between it and a closed group on the outer canvas",
         [](UiFixture& f, Node*, Node*) { f.canvasNode->AddComponent<ui::CanvasGroup>().interactable = false; },
         [](UiFixture&, Node* panel, Node*) { panel->AddComponent<ui::Canvas>(); }, true},
    };
    for (const Case& c : cases) {
        UiFixture f;
        Node* panel = f.canvasNode->CreateChild("panel");
        panel->AddComponent<ui::RectTransform>();
        Node* button = panel->CreateChild("button");
        button->AddComponent<ui::RectTransform>();
        auto& b = button->AddComponent<ui::Button>();
        if (c.before != nullptr) c.before(f, panel, button);
        const bool first = b.Interactable();
        testsupport::Frame(f.scene, 0.1f);
        c.change(f, panel, button);
        EXPECT_NE(first, c.interactable) << c.what << ": the change must change the answer";
        EXPECT_EQ(b.Interactable(), c.interactable) << c.what;
        EXPECT_EQ(b.Interactable(), ui::CanvasGroupState::Of(*button).interactable) << c.what;
        // The tint shows it on a picture added only now.
        auto& image = button->AddComponent<ui::Image>();
        testsupport::Frame(f.scene, 0.1f);
        EXPECT_EQ(image.stateTint.a, c.interactable ? 1.0f : b.disabledTint.a) << c.what;
    }
}

TEST(JoystickTest, TakesOnlyFreePressesInItsZone) {
    UiFixture f;
    Node* stickNode = f.canvasNode->CreateChild("JoyStick");
    auto& zone = stickNode->AddComponent<ui::RectTransform>();
    zone.SetAnchors({0, 0}, {1, 0.5f});
    zone.sizeDelta = {0, 0};
    auto& stick = stickNode->AddComponent<ui::Joystick>();
    int clicks = 0;
    Node* button = f.ButtonBox(f.canvasNode, "button", {0, -700}, {200, 200}, clicks);  // in the zone

    // Above the zone: nothing.
    f.events.Feed({PointerEvent::Kind::Down, 1, {270, 200}});
    EXPECT_FALSE(stick.Held());
    f.events.Feed({PointerEvent::Kind::Up, 1, {270, 200}});
    // On the button: the button's.
    f.Tap({270, 830});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(stick.Held());
    button->SetActive(false);

    // A press low on the screen, then a drag up and far right: unit length, y up.
    f.events.Feed({PointerEvent::Kind::Down, 2, {200, 800}});
    EXPECT_TRUE(stick.Held());
    f.events.Feed({PointerEvent::Kind::Move, 2, {200, 800 - 30}});  // 60 units of 130 up
    EXPECT_NEAR(stick.Value().y, 60.0f / 130.0f, 1e-4f);
    EXPECT_NEAR(stick.Value().x, 0.0f, 1e-4f);
    f.events.Feed({PointerEvent::Kind::Move, 2, {500, 800}});
    EXPECT_NEAR(stick.Value().Magnitude(), 1.0f, 1e-4f);
    EXPECT_GT(stick.Value().x, 0.99f);
    // A second finger does not steal it.
    f.events.Feed({PointerEvent::Kind::Down, 5, {100, 900}});
    EXPECT_EQ(stick.PointerId(), 2);

    // Hiding the stick (a screen opened) lets go.
    stickNode->SetActive(false);
    EXPECT_FALSE(stick.Held());
    EXPECT_EQ(stick.Value(), (Vector2{}));
}

TEST(SliderTest, DragSetsAClampedValue) {
    UiFixture f;
    Node* node = f.Box(f.canvasNode, "slider", {}, {800, 60});  // 400 px wide, from x = 70
    auto& slider = node->AddComponent<ui::Slider>();
    Node* fill = node->CreateChild("fill");
    auto& fillRect = fill->AddComponent<ui::RectTransform>();
    fillRect.SetAnchors({0, 0}, {1, 1});
    fillRect.sizeDelta = {0, 0};
    slider.fillRect = &fillRect;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> seen;
    slider.onValueChanged = [&](float v) { seen.push_back(v); };

    f.events.Feed({PointerEvent::Kind::Down, 0, {70 + 100, 480}});
    EXPECT_EQ(slider.Value(), 3.0f);  // 2.5 rounds to the nearest whole step
    f.events.Feed({PointerEvent::Kind::Move, 0, {900, 480}});
    f.events.Feed({PointerEvent::Kind::Up, 0, {900, 480}});
    EXPECT_EQ(slider.Value(), 10.0f);
    EXPECT_EQ(fillRect.anchorMax.x, 1.0f);
    EXPECT_EQ(seen, (std::vector<float>{3.0f, 10.0f}));

    slider.SetValue(42);
    EXPECT_EQ(slider.Value(), 10.0f);
    EXPECT_EQ(seen.size(), 2u) << "no change, no notification";
}

}  // namespace
