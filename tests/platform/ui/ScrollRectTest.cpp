#include "UiFixture.h"

#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace platform;
using uitest::UiFixture;

namespace {

// A 400×400-unit viewport (200 px, centred) over a 1200-unit-tall list of buttons.
struct ScrollFixture : UiFixture {
    Node* viewport = Box(canvasNode, "viewport", {}, {400, 400});
    ui::ScrollRect& scroll = viewport->AddComponent<ui::ScrollRect>();
    ui::RectTransform* content = nullptr;
    int clicks = 0;

    ScrollFixture() {
        viewport->AddComponent<ui::RectMask>();
        Node* c = viewport->CreateChild("content");
        content = &c->AddComponent<ui::RectTransform>();
        content->SetAnchors({0, 1}, {1, 1});
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1200};
        scroll.content = content;
        // The first item fills the top 200 units of the list.
        Node* item = ButtonBox(c, "item", {0, -100}, {400, 200}, clicks);
        auto* r = item->GetComponent<ui::RectTransform>();
        r->SetAnchors({0.5f, 1}, {0.5f, 1});
    }
    void Drag(Vector2 from, std::initializer_list<Vector2> path) {
        events.Feed({PointerEvent::Kind::Down, 0, from});
        Vector2 last = from;
        for (Vector2 p : path) {
            events.Feed({PointerEvent::Kind::Move, 0, p});
            last = p;
        }
        events.Feed({PointerEvent::Kind::Up, 0, last});
    }
};

TEST(ScrollRectTest, ButtonsStillTapButADragScrollsInstead) {
    ScrollFixture f;
    f.Tap({270, 420});  // on the first item (screen y 380..430)
    EXPECT_EQ(f.clicks, 1);

    // Up the screen by 20 px (taken over from the button), then 100 px more: the
    // list follows the last 100 px, 200 units.
    f.Drag({270, 420}, {{270, 400}, {270, 300}});
    EXPECT_EQ(f.clicks, 1) << "a drag is not a tap";
    EXPECT_NEAR(f.content->AnchoredPosition().y, 200.0f, 1e-3f);
    EXPECT_TRUE(f.input.Pointers().empty()) << "the hero does not walk while a list scrolls";
}

TEST(ScrollRectTest, ContentStopsAtBothEnds) {
    ScrollFixture f;
    f.Drag({270, 470}, {{270, 500}, {270, 560}});  // down: already at the top
    EXPECT_NEAR(f.content->AnchoredPosition().y, 0.0f, 1e-3f);
    f.Drag({270, 570}, {{270, 540}, {270, -2000}});  // far up: stops with the end in view
    EXPECT_NEAR(f.content->AnchoredPosition().y, 800.0f, 1e-3f);

    // A list shorter than its view does not move at all.
    f.content->sizeDelta = {0, 300};
    f.content->SetAnchoredPosition({0, 0});
    f.Drag({270, 470}, {{270, 440}, {270, 300}});
    EXPECT_NEAR(f.content->AnchoredPosition().y, 0.0f, 1e-3f);
}

TEST(ScrollRectTest, AWheelOverTheListScrollsItAndStopsAtItsEnds) {
    ScrollFixture f;
    f.scroll.scrollSensitivity = 100;
    EXPECT_TRUE(f.events.FeedWheel({270, 420}, {0, -2}));  // two notches towards the user: further down the list
    EXPECT_NEAR(f.content->AnchoredPosition().y, 200.0f, 1e-3f);
    EXPECT_TRUE(f.events.FeedWheel({270, 420}, {0, 1}));
    EXPECT_NEAR(f.content->AnchoredPosition().y, 100.0f, 1e-3f);
    f.events.FeedWheel({270, 420}, {0, 50});
    EXPECT_NEAR(f.content->AnchoredPosition().y, 0.0f, 1e-3f) << "stops at the top";
    f.events.FeedWheel({270, 420}, {0, -50});
    EXPECT_NEAR(f.content->AnchoredPosition().y, 800.0f, 1e-3f) << "stops with the end in view";

    // Outside the viewport the wheel reaches no list.
    EXPECT_FALSE(f.events.FeedWheel({20, 20}, {0, 3}));
    EXPECT_NEAR(f.content->AnchoredPosition().y, 800.0f, 1e-3f);
    EXPECT_EQ(f.clicks, 0);
}

}  // namespace
