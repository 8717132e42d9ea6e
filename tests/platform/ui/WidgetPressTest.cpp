// Presses by name reach a button only where a finger could.
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/WidgetPress.h"
#include "UiFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace uitest;
using platform::ui::PressResult;
using platform::ui::PressWidget;

TEST(WidgetPress, FindsByNameOrPathAndRefusesWhatAFingerCannotPress) {
    UiFixture f;
    int home = 0, shop = 0, hidden = 0;
    Node* screenA = f.Box(f.canvasNode, "Home", {0, 0}, {500, 500});
    Node* screenB = f.Box(f.canvasNode, "Shop", {0, 0}, {500, 500});
    f.ButtonBox(screenA, "BtnOk", {0, 0}, {100, 100}, home);
    f.ButtonBox(screenB, "BtnOk", {0, 0}, {100, 100}, shop);
    Node* gone = f.ButtonBox(screenB, "BtnGone", {0, 0}, {100, 100}, hidden);
    f.Box(screenB, "Label", {0, 0}, {100, 100});

    struct Case {
        const char* path;
        PressResult result;
    };
    const Case cases[] = {
        {"BtnOk", PressResult::Pressed},            // first depth first: Home's
        {"Shop/BtnOk", PressResult::Pressed},       // the path picks Shop's
        {"Canvas/Shop/BtnOk", PressResult::Pressed},
        {"Home/Shop/BtnOk", PressResult::NotFound},  // ancestors must be the nearest ones
        {"Missing", PressResult::NotFound},
        {"", PressResult::NotFound},
        {"Shop/Label", PressResult::NotPressable},  // no button
    };
    for (const Case& c : cases) EXPECT_EQ(PressWidget(f.scene, c.path), c.result) << c.path;
    EXPECT_EQ(home, 1);
    EXPECT_EQ(shop, 2);

    // Hidden: not on show, so not found; a disabled group above: found, refused.
    gone->SetActive(false);
    EXPECT_EQ(PressWidget(f.scene, "BtnGone"), PressResult::NotFound);
    screenB->AddComponent<platform::ui::CanvasGroup>().interactable = false;
    EXPECT_EQ(PressWidget(f.scene, "Shop/BtnOk"), PressResult::NotPressable);
    screenA->SetActive(false);
    EXPECT_EQ(PressWidget(f.scene, "BtnOk"), PressResult::NotPressable);  // only Shop's is left, and it is refused
    EXPECT_EQ(home, 1);
    EXPECT_EQ(shop, 2);
    EXPECT_EQ(hidden, 0);
}

}  // namespace
