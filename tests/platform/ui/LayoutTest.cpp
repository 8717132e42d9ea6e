#include "UiFixture.h"

#include "platform/render/Camera.h"
#include "platform/ui/WidgetList.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using uitest::UiFixture;

namespace {

void ExpectRect(const ui::Rect& got, ui::Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

TEST(CanvasScale, ReferenceResolutionScalesToTheScreen) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    } cases[] = {
        {{540, 960}, 0.0f, 0.5f},
        {{540, 960}, 1.0f, 0.5f},
        {{1080, 2340}, 0.0f, 1.0f},                        // a tall phone matched by width
        {{1080, 2340}, 1.0f, 2340.0f / 1920.0f},            // ... by height
        {{1080, 2340}, 0.5f, std::sqrt(2340.0f / 1920.0f)},  // log-space blend
        {{2160, 960}, 0.5f, 1.0f},                          // twice as wide, half as tall
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ui::Canvas::ScaleFor(c.screen, {1080, 1920}, c.match), c.scale, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

// One canvas asked over and over, as the widgets ask it every frame: each
// change to the screen or to its settings shows in the very next answer.
TEST(CanvasScale, FollowsEveryChangeOfTheScreenOrTheSettings) {
    ui::Canvas canvas;
    struct Case {
        const char* what;
        void (*change)(ui::Canvas&);
        Vector2 screen;
        float scale;
    } cases[] = {
        {"the phone's screen", [](ui::Canvas&) {}, {540, 960}, 0.5f},
        {"a larger window", [](ui::Canvas&) {}, {1080, 1920}, 1.0f},
        {"a smaller reference", [](ui::Canvas& c) { c.referenceResolution = {540, 960}; }, {1080, 1920}, 2.0f},
        {"matched by height on a wide window",
         [](ui::Canvas& c) {
             c.referenceResolution = {1080, 1920};
             c.matchWidthOrHeight = 1.0f;
         },
         {2160, 960}, 0.5f},
        {"matched by width again", [](ui::Canvas& c) { c.matchWidthOrHeight = 0.0f; }, {2160, 960}, 2.0f},
        {"turned into a world canvas", [](ui::Canvas& c) { c.mode = ui::CanvasMode::World; }, {540, 960}, 0.5f},
        {"a doubled world scale", [](ui::Canvas& c) { c.worldScale = 2.0f; }, {540, 960}, 1.0f},
    };
    for (const Case& c : cases) {
        c.change(canvas);
        EXPECT_NEAR(canvas.ScaleFactor(c.screen), c.scale, 1e-5f) << c.what;
        EXPECT_NEAR(canvas.ScaleFactor(c.screen), c.scale, 1e-5f) << c.what << ", asked again";
    }
}

TEST(Layout, AnchorsPivotPositionAndScalePlaceWidgetsOnScreen) {
    UiFixture f;
    // Centred, 100 units square: 50 px at the middle of a 540×960 screen.
    Node* centred = f.Box(f.canvasNode, "centred", {0, 0}, {100, 100});
    // Top-left corner, pivot at its own top left, 20 units in.
    Node* corner = f.Box(f.canvasNode, "corner", {20, -20}, {200, 100});
    auto* cr = corner->GetComponent<ui::RectTransform>();
    cr->SetAnchors({0, 1}, {0, 1});
    cr->pivot = {0, 1};
    // A bottom strip stretched across with 40 units of margin each side.
    Node* strip = f.Box(f.canvasNode, "strip", {}, {}) ;
    auto* sr = strip->GetComponent<ui::RectTransform>();
    sr->SetAnchors({0, 0}, {1, 0});
    sr->pivot = {0.5f, 0};
    sr->sizeDelta = {-80, 120};
    sr->SetAnchoredPosition({0, 30});
    // A child of the strip, scaled by 2 through the node's local scale, at its right end.
    Node* child = f.Box(strip, "child", {-50, 0}, {100, 60});
    auto* chr = child->GetComponent<ui::RectTransform>();
    chr->SetAnchors({1, 0.5f}, {1, 0.5f});
    chr->SetScale({2, 2});

    ui::WidgetList list;
    list.Build(f.scene, f.input.ScreenSize());
    ExpectRect(centred->GetComponent<ui::RectTransform>()->ScreenRect(), {245, 455, 50, 50});
    ExpectRect(cr->ScreenRect(), {10, 10, 100, 50});
    ExpectRect(sr->ScreenRect(), {20, 960 - 15 - 60, 500, 60});
    // Child pivot sits 50 units left of the strip's right end, 60 units up the strip:
    // x = 20 + 500 - 25 px, y = 960 - 15 - 30 px; doubled it spans 100×60 px.
    ExpectRect(chr->ScreenRect(), {495 - 50, 915 - 30, 100, 60});
    EXPECT_EQ(list.Items().size(), 4u);
}

TEST(Layout, RotationAndSafeArea) {
    UiFixture f;
    f.input.SetScreenSize({1080, 2340});
    Node* bar = f.Box(f.canvasNode, "bar", {}, {400, 100});
    bar->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    Node* safe = f.canvasNode->CreateChild("safe");
    auto& sr = safe->AddComponent<ui::RectTransform>();
    // 100 px of bottom bar, 140 px of notch on top.
    sr.FitSafeArea(0, 100, 1080, 2100, {1080, 2340});
    ui::WidgetList list;
    list.Build(f.scene, {1080, 2340});
    ExpectRect(bar->GetComponent<ui::RectTransform>()->ScreenRect(), {540 - 50, 1170 - 200, 100, 400});
    ExpectRect(sr.ScreenRect(), {0, 140, 1080, 2100});
}

TEST(Layout, WorldCanvasFollowsItsNodeAndHidesBehindTheCamera) {
    UiFixture f;
    Node* cam = f.scene.CreateNode("camera");
    cam->AddComponent<Camera>();
    cam->SetPosition({0, 0, -10});  // looking along +z at the origin
    Node* monster = f.scene.CreateNode("monster");
    Node* display = monster->CreateChild("display");
    display->SetLocalPosition({0, 2, 0});
    auto& wc = display->AddComponent<ui::Canvas>(ui::CanvasMode::World);
    wc.size = {200, 40};
    wc.pivot = {0.5f, 0};
    Node* bar = f.Box(display, "bar", {}, {200, 40});
    bar->GetComponent<ui::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    bar->GetComponent<ui::RectTransform>()->sizeDelta = {0, 0};

    ui::WidgetList list;
    list.Build(f.scene, f.input.ScreenSize());
    Vector3 p = cam->GetComponent<Camera>()->WorldToScreenPoint({0, 2, 0}, {540, 960});
    // The bar's bottom centre is the projected point; 200×40 units at 0.5 px per unit.
    ExpectRect(bar->GetComponent<ui::RectTransform>()->ScreenRect(), {p.x - 50, p.y - 20, 100, 20});
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_FALSE(list.Items()[0].catchesPointers);  // overhead displays never take taps

    monster->SetPosition({0, 0, -20});  // behind the camera
    list.Build(f.scene, f.input.ScreenSize());
    EXPECT_TRUE(list.Items().empty());
}

TEST(Layout, WorldCanvasesDrawUnderScreenCanvasesFarthestFirst) {
    UiFixture f;
    f.Box(f.canvasNode, "hud", {}, {100, 100});
    Node* cam = f.scene.CreateNode("camera");
    cam->AddComponent<Camera>();
    cam->SetPosition({0, 0, -10});
    for (float z : {0.0f, 20.0f, 5.0f}) {
        Node* n = f.scene.CreateNode("display");
        n->SetPosition({0, 0, z});
        n->AddComponent<ui::Canvas>(ui::CanvasMode::World);
        f.Box(n, "bar", {}, {10, 10});
    }
    ui::WidgetList list;
    list.Build(f.scene, f.input.ScreenSize());
    ASSERT_EQ(list.Items().size(), 4u);
    auto depthOf = [&](size_t i) { return list.Items()[i].canvas->GetNode().Position().z; };
    EXPECT_EQ(depthOf(0), 20.0f);
    EXPECT_EQ(depthOf(1), 5.0f);
    EXPECT_EQ(depthOf(2), 0.0f);
    EXPECT_EQ(list.Items()[3].graphic->GetNode().Name(), "hud");
}

}  // namespace
