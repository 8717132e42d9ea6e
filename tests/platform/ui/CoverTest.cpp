// Which widget hides the whole frame under it: the renderer leaves out the world
// and every widget before that one, so a wrong answer shows as a missing world or
// a missing widget.
#include "UiFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetList.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace platform;
using uitest::UiFixture;

namespace {

// A backdrop stretched over the whole canvas, with something first for it to hide.
struct CoverFixture : UiFixture {
    // Creation order sets the item order: the HUD is made before the backdrop, so they become
    // items 0 and 1, and the panel added in the constructor comes after both.
    Node* hud = Box(canvasNode, "Hud", {0, 0}, {200, 200});
    Node* backdrop = canvasNode->CreateChild("Backdrop");
    ui::Image& image = backdrop->AddComponent<ui::Image>();
    CoverFixture() {
        backdrop->AddComponent<ui::RectTransform>().Stretch();
        Box(backdrop, "Panel", {0, 0}, {600, 400});  // over the backdrop, drawn after it
    }
    // Builds a new list on each call, so changes made to the fixture beforehand are seen. Any
    // cover found must be the backdrop's image; a test that expects another widget has to build
    // its own list.
    std::optional<size_t> Cover() {
        ui::WidgetList list;
        list.Build(scene, {540, 960});
        auto cover = list.Cover();
        if (cover) {
            EXPECT_EQ(list.Items()[*cover].graphic, &image);
        }
        return cover;
    }
};

}  // namespace

TEST(WidgetCover, AnOpaqueFullScreenImageHidesWhatCameBefore) {
    CoverFixture f;
    ASSERT_EQ(f.Cover(), std::optional<size_t>{1});  // the HUD box is item 0
}

TEST(WidgetCover, NothingCoversUnlessEveryPixelIsHiddenBehindIt) {
    // Each change breaks one condition on an otherwise covering backdrop. Several stay close to
    // the limit, such as an alpha of 0.99 or a margin of 4, so being nearly opaque or nearly full
    // size must not count.
    struct Case {
        const char* what;
        std::function<void(CoverFixture&)> change;
    } cases[] = {
        {"see-through colour", [](CoverFixture& f) { f.image.color.a = 0.9f; }},
        {"pressed tint fades it", [](CoverFixture& f) { f.image.stateTint.a = 0.5f; }},
        {"a fading group above", [](CoverFixture& f) { f.backdrop->AddComponent<ui::CanvasGroup>().alpha = 0.99f; }},
        {"round corners", [](CoverFixture& f) { f.image.cornerRadius = 20; }},
        {"a see-through outline", [](CoverFixture& f) {
             // The image itself stays opaque; the world would show through its border alone.
             f.image.outlineWidth = 4;
             f.image.outlineColor.a = 0.5f;
         }},
        {"only partly filled", [](CoverFixture& f) {
             f.image.fillMethod = ui::FillMethod::Vertical;
             // Leaves 45 percent of the height undrawn, although the rectangle still spans the
             // canvas.
             f.image.SetFillAmount(0.55f);
         }},
        {"a margin at the top", [](CoverFixture& f) { f.backdrop->GetComponent<ui::RectTransform>()->Stretch(0, 0, 0, 4); }},
        {"turned", [](CoverFixture& f) { f.backdrop->SetLocalRotation(Quaternion::Euler(0, 0, 10)); }},
        {"clipped by a smaller mask", [](CoverFixture& f) {
             // The backdrop moves under the mask, so what can show is limited to 500 by 500 units,
             // less than the screen.
             Node* mask = f.canvasNode->CreateChild("Mask");
             auto& r = mask->AddComponent<ui::RectTransform>();
             r.sizeDelta = {500, 500};
             mask->AddComponent<ui::RectMask>();
             f.backdrop->SetParent(mask);
         }},
        {"on a canvas in the world", [](CoverFixture& f) {
             // A canvas placed in the world is not tied to the screen, so stretching over it does
             // not mean filling the frame.
             f.canvasNode->GetComponent<ui::Canvas>()->mode = ui::CanvasMode::World;
         }},
        {"inactive", [](CoverFixture& f) { f.backdrop->SetActive(false); }},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so one change cannot hide the effect of the next.
        CoverFixture f;
        c.change(f);
        EXPECT_EQ(f.Cover(), std::nullopt) << c.what;
    }
}

TEST(WidgetCover, StillCoversWhenLargerOrOutlinedOpaquelyOrFullyFilled) {
    // Here the answer must stay item 1: the changes leave the HUD before the backdrop and put
    // nothing opaque and full-size after it.
    struct Case {
        const char* what;
        std::function<void(CoverFixture&)> change;
    } cases[] = {
        {"reaching past the screen", [](CoverFixture& f) {
             // Negative margins push the edges 50 units outwards, so the test is whether the
             // screen lies inside the image, not whether the sizes match.
             f.backdrop->GetComponent<ui::RectTransform>()->Stretch(-50, -50, -50, -50);
         }},
        {"an opaque outline", [](CoverFixture& f) { f.image.outlineWidth = 4; }},
        {"a radial fill at its full amount", [](CoverFixture& f) { f.image.fillMethod = ui::FillMethod::Radial360; }},
        {"behind a later, smaller panel", [](CoverFixture&) {}},
        {"a label over it", [](CoverFixture& f) {
             // Full size and drawn last, yet text leaves gaps between its letters, so the image
             // beneath remains the cover.
             Node* label = f.backdrop->CreateChild("Label");
             label->AddComponent<ui::RectTransform>().Stretch();
             label->AddComponent<ui::Text>("Loading");
         }},
    };
    for (const Case& c : cases) {
        CoverFixture f;
        c.change(f);
        EXPECT_EQ(f.Cover(), std::optional<size_t>{1}) << c.what;
    }
}

TEST(WidgetCover, TheLastOfTwoCoversWins) {
    // Does not go through the fixture's Cover(), which would fail here because it expects the
    // backdrop's image. The second image is added to the canvas after the backdrop, so it is drawn
    // over it and hides more.
    CoverFixture f;
    Node* second = f.canvasNode->CreateChild("Second");
    second->AddComponent<ui::RectTransform>().Stretch();
    auto& top = second->AddComponent<ui::Image>();
    ui::WidgetList list;
    list.Build(f.scene, {540, 960});
    ASSERT_TRUE(list.Cover().has_value());
    EXPECT_EQ(list.Items()[*list.Cover()].graphic, &top);
}
