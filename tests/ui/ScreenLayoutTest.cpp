// The layout builders every screen is made of: where each placement puts a
// rectangle inside its parent, and that a widget built first and placed after
// keeps one rectangle, the placed one.
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Affine2.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ScreenLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace L = game::ScreenLayout;
namespace ui = platform::ui;
using platform::Node;
using platform::Vector2;

// A 1000 x 800 parent with its pivot in the middle, as a screen's root is.
const ui::Rect Parent{-500, -400, 1000, 800};

// The rectangle of `node` in its parent's space: its lower left and upper right corners.
ui::Rect InParent(const Node& node, const ui::Rect& parent = Parent) {
    const auto* r = node.GetComponent<ui::RectTransform>();
    const ui::Rect own = r->ComputeRect(parent);
    const ui::Affine2 toParent = r->ComputeLocalToParent(parent);
    const Vector2 low = toParent.Apply(own.Min());
    const Vector2 high = toParent.Apply(own.Max());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

int RectCount(const Node& node) {
    int count = 0;
    for (const auto& b : node.Behaviours()) count += dynamic_cast<ui::RectTransform*>(b.get()) != nullptr ? 1 : 0;
    return count;
}

void ExpectRect(const ui::Rect& got, const ui::Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

TEST(ScreenLayoutTest, EachPlacementPutsTheRectangleWhereItsNameSays) {
    struct Case {
        const char* what;
        std::function<void(Node*)> place;
        ui::Rect want;  // in the parent's space: x, y of the lower left corner, width, height
    };
    const std::vector<Case> cases = {
        // Top edge 50 below the parent's top (400), centre 30 right of the middle.
        {"FromTop", [](Node* n) { L::FromTop(n, {200, 100}, 50, 30); }, {-70, 250, 200, 100}},
        // Centred on the top left corner, moved 10 right and 10 down.
        {"At a corner", [](Node* n) { L::At(n, {0, 1}, {200, 100}, {10, -10}); }, {-590, 340, 200, 100}},
        // Its own top left corner held 10 right and 10 down from the parent's.
        {"Pinned top left", [](Node* n) { L::Pinned(n, {0, 1}, {200, 100}, {10, -10}); }, {-490, 290, 200, 100}},
        // Its own lower right corner held 20 in from the parent's on each side.
        {"Pinned lower right", [](Node* n) { L::Pinned(n, {1, 0}, {200, 100}, {-20, 20}); }, {280, -380, 200, 100}},
        {"Stretched", [](Node* n) { L::Stretched(n, 20); }, {-480, -380, 960, 760}},
        {"Place", [](Node* n) { L::Place(n, {200, 100}, {30, 40}); }, {-70, -10, 200, 100}},
    };
    for (const Case& c : cases) {
        platform::Scene scene;
        Node* node = scene.CreateNode(c.what);
        c.place(node);
        ExpectRect(InParent(*node), c.want, c.what);
    }
}

TEST(ScreenLayoutTest, AWidgetBuiltFirstIsPlacedOnItsOwnRectangle) {
    // Every builder makes its node's rectangle; a placement afterwards must move that
    // one, not add a second that the layout would never read.
    const std::vector<std::pair<const char*, std::function<void(Node*)>>> placements = {
        {"FromTop", [](Node* n) { L::FromTop(n, {300, 120}, 60); }},
        {"At", [](Node* n) { L::At(n, {0.5f, 0}, {300, 120}, {0, 40}); }},
        {"Pinned", [](Node* n) { L::Pinned(n, {1, 1}, {300, 120}, {-10, -10}); }},
        {"Place", [](Node* n) { L::Place(n, {300, 120}, {0, -200}); }},
    };
    for (const auto& [what, place] : placements) {
        platform::Scene scene;
        Node* root = scene.CreateNode("Root");
        ui::Button& button = L::TextButton(scene, root, "Btn", "Go", platform::Color::Rgb(0x2e9e5b));
        place(&button.GetNode());
        EXPECT_EQ(RectCount(button.GetNode()), 1) << what;
        const ui::Rect placed = InParent(button.GetNode());
        EXPECT_NEAR(placed.width, 300, 0.01f) << what;
        EXPECT_NEAR(placed.height, 120, 0.01f) << what;
    }
}

TEST(ScreenLayoutTest, AButtonsLabelKeepsItsInsetFromTheEdges) {
    platform::Scene scene;
    Node* root = scene.CreateNode("Root");
    ui::Button& plain = L::TextButton(scene, root, "Plain", "Go", platform::Color::Rgb(0x2e9e5b), 40);
    ui::Button& wide = L::TextButton(scene, root, "Wide", "Go", platform::Color::Rgb(0x2e9e5b), 40, {10, 5});
    for (ui::Button* button : {&plain, &wide}) L::Place(&button->GetNode(), {290, 140}, {});
    const ui::Rect button = InParent(plain.GetNode());
    const Node& plainLabel = *plain.GetNode().Children().front();
    const Node& wideLabel = *wide.GetNode().Children().front();
    ASSERT_NE(plainLabel.GetComponent<ui::Text>(), nullptr);
    EXPECT_TRUE(plainLabel.GetComponent<ui::Text>()->bold);
    ExpectRect(InParent(plainLabel, button), {-139, -64, 278, 128}, "inset 6 all round");
    ExpectRect(InParent(wideLabel, button), {-135, -65, 270, 130}, "inset 10 across, 5 up and down");
}

}  // namespace
