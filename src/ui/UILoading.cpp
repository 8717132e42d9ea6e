/*
 * Draws the opening screen from plain shapes and text, then fills its bar over a fixed time. Start
 * launches IeLoading through MoveImageAnim; the routine adds frame time to both time and the
 * slider, and at the end either leaves the hand-over to an app-open ad or calls HandOver itself.
 * The bar follows the clock and not the real progress of any loading.
 */
#include "ui/UILoading.h"

#include "core/GameController.h"
#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialController.h"
#include "ui/ScreenLayout.h"
#include "ui/UIManager.h"

namespace game {

namespace {

using platform::Color;
using platform::Node;
namespace ui = platform::ui;

// Over every screen and popup; only the map fade and the wipes draw above it.
constexpr int SortOrder = 50;

namespace L = ScreenLayout;

}  // namespace

UILoading& UILoading::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("Loading", parent);
    root->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    auto& screen = root->AddComponent<UILoading>();

    // Covers the world while it loads and keeps every tap from reaching it.
    L::Backdrop(scene, root, "Backdrop", Color::Rgb(0x1c3b2e));
    Node* glow = scene.CreateNode("Glow", root);
    glow->AddComponent<ui::RectTransform>().Stretch(0, 0, 0, 0);
    auto& glowImage = glow->AddComponent<ui::Image>();
    glowImage.color = Color::Rgb(0x2f6b4a, 0.6f);
    glowImage.fillMethod = ui::FillMethod::Vertical;
    glowImage.SetFillAmount(0.55f);
    // The backdrop behind it already takes the taps.
    glowImage.raycastTarget = false;

    // An emblem of rolling lands under a sun, drawn from discs.
    Node* emblem = scene.CreateNode("Emblem", root);
    L::At(emblem, {0.5f, 0.62f}, {520, 520}, {0, 0});
    // The sun is made before the hills, so that they cover its lower part.
    L::Disc(scene, emblem, "Sun", 300, {0.5f, 0.5f}, {0, 70}, Color::Rgb(0xffc94a));
    L::Disc(scene, emblem, "HillBack", 420, {0.5f, 0.5f}, {-110, -170}, Color::Rgb(0x3f8f4f));
    L::Disc(scene, emblem, "HillFront", 380, {0.5f, 0.5f}, {130, -200}, Color::Rgb(0x5fb35a));

    Node* title = scene.CreateNode("Title", root);
    L::At(title, {0.5f, 0.4f}, {1000, 200}, {0, 0});
    auto& titleText = title->AddComponent<ui::Text>("Tamerlands");
    titleText.fontSize = 130;
    titleText.bold = true;
    titleText.color = Color::Rgb(0xfff4d6);
    titleText.outlineWidth = 6;
    titleText.outlineColor = Color::Rgb(0x0d1f17, 0.9f);

    Node* bar = scene.CreateNode("Slider", root);
    L::At(bar, {0.5f, 0.25f}, {760, 56}, {0, 0});
    auto& track = bar->AddComponent<ui::Image>();
    track.color = Color::Rgb(0x0d1f17);
    track.cornerRadius = 28;
    track.outlineWidth = 5;
    track.outlineColor = Color::Rgb(0xfff4d6);
    Node* area = scene.CreateNode("FillArea", bar);
    // The inset of 10 keeps the fill clear of the track's outline of 5. It also leaves a height of
    // 56 - 20 = 36, so the fill's corner radius of 18 gives round ends, just as 28 does for the
    // track.
    area->AddComponent<ui::RectTransform>().Stretch(10, 10, 10, 10);
    Node* fill = scene.CreateNode("Fill", area);
    auto& fillRect = fill->AddComponent<ui::RectTransform>();
    fillRect.Stretch();
    auto& fillImage = fill->AddComponent<ui::Image>();
    fillImage.color = Color::Rgb(0xffc94a);
    fillImage.cornerRadius = 18;
    fillImage.raycastTarget = false;
    screen.slider = &bar->AddComponent<ui::Slider>();
    // The bar is for display, so the player can't drag it.
    screen.slider->interactable = false;
    screen.slider->fillRect = &fillRect;
    screen.slider->SetValueWithoutNotify(0.0f);

    Node* hint = scene.CreateNode("Hint", root);
    L::At(hint, {0.5f, 0.25f}, {900, 80}, {0, -90});
    auto& hintText = hint->AddComponent<ui::Text>("Loading the lands...");
    hintText.fontSize = 44;
    hintText.color = Color::Rgb(0xd9e8dc);
    return screen;
}

void UILoading::Start() { MoveImageAnim(); }

void UILoading::MoveImageAnim() {
    // Two routines at once would both add to time and to the slider, and the bar would fill twice
    // as fast.
    if (loading) GetScene().Routines().Stop(loading);
    loading = StartRoutine(IeLoading());
}

platform::Routine UILoading::IeLoading() {
    // Progress goes by frame time: a frame of 0.5 s adds 0.5 / 5 = 0.1 to the bar. Since time is
    // never reset here, a restart after the loop has finished skips it and goes straight to the
    // hand-over.
    while (time <= LoadTime) {
        const float dt = GetScene().GetClock().DeltaTime();
        time += dt;
        if (slider != nullptr) slider->SetValue(slider->Value() + dt / LoadTime);
        co_await platform::NextFrame();
    }
    // When an ad was shown the routine ends without a hand-over, and the screen stays up until
    // HandOver is called from outside.
    if (showAppOpen && showAppOpen()) co_return;
    HandOver();
}

void UILoading::HandOver() {
    // Comes first: it hides this screen and brings up the play screen before FirstLoad starts the
    // tutorial.
    if (UIManager::ins != nullptr) UIManager::ins->ShowUI(MenuUI::GamePlay);
    if (TutorialController::ins != nullptr) TutorialController::ins->FirstLoad();
    if (GameController::ins != nullptr) GameController::ins->canShowTutorial = true;
}

}  // namespace game
