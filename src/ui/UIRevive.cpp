/*
 * Builds the screen a beaten squad ends on and carries out its two choices. Create assembles the
 * widgets, wires both buttons to the new component and leaves the screen switched off. Both
 * choices first have UIManager show the play screen and then leave the reviving to GameController;
 * Revive does so once a rewarded video has been earned, ReviveOnHealingPoint at once. Both
 * managers are reached through their static pointers, and where one is null its step is left out.
 */
#include "ui/UIRevive.h"

#include "core/GameController.h"
#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ScreenLayout.h"
#include "ui/UIManager.h"

#include <string>

namespace game {

namespace {

using platform::Color;
using platform::Node;
using platform::Vector2;
namespace ui = platform::ui;

// Over the HUD (0), the joystick's canvas (0) and the coin counter (1).
constexpr int SortOrder = 2;

using ScreenLayout::FromTop;

// A label hanging `top` canvas units down from its parent's top edge.
ui::Text& Label(platform::Scene& scene, Node* parent, const char* name, std::string text, float fontSize,
                Vector2 size, float top) {
    ui::Text& label = ScreenLayout::Label(scene, parent, name, std::move(text), fontSize);
    FromTop(&label.GetNode(), size, top);
    return label;
}

// Both choices get the same 760 by 200 box. With tops at 450 and 710 the first ends at 650, 60
// units above the second, which ends at 910 inside the panel's height of 1000.
ui::Button& ChoiceButton(platform::Scene& scene, Node* parent, const char* name, Color color, float top) {
    ui::Button& button = ScreenLayout::FramedButton(scene, parent, name, color, 48);
    FromTop(&button.GetNode(), {760, 200}, top);
    return button;
}

}  // namespace

UIRevive& UIRevive::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("Revive", parent);
    root->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    auto& screen = root->AddComponent<UIRevive>();

    // The world stays in sight, dimmed; the backdrop also takes every tap that
    // misses the panel, so nothing behind the screen can be pressed.
    ScreenLayout::Backdrop(scene, root, "Backdrop", Color::Rgb(0x000000, 0.7f));

    auto& panelImage = ScreenLayout::Panel(scene, root, "Panel", Color::Rgb(0x232838), 56);
    Node* panel = &panelImage.GetNode();
    ScreenLayout::Place(panel, {900, 1000}, {});
    panelImage.outlineWidth = 6;
    panelImage.outlineColor = Color::Rgb(0xe5534b);

    auto& title = Label(scene, panel, "Title", "Your squad was beaten", 72, {820, 180}, 70);
    title.bold = true;
    title.color = Color::Rgb(0xffd7d2);
    title.outlineWidth = 3;
    Label(scene, panel, "Message", "Every pet has fallen. Revive them here, or walk back to the healing point.", 40,
          {780, 150}, 260)
        .color = Color::Rgb(0xc9cede);

    screen.btnRevive = &ChoiceButton(scene, panel, "BtnRevive", Color::Rgb(0xf4a261), 450);
    // The click handlers keep this plain pointer. The buttons sit below the node that carries the
    // component, so both belong to the same tree.
    UIRevive* self = &screen;
    screen.btnRevive->onClick = [self] { self->Revive(); };
    Node* video = &screen.btnRevive->GetNode();
    // This line takes up 30 to 120 of the button's height of 200, and the note starts at 120,
    // right beneath it.
    auto& reviveLabel = Label(scene, video, "Label", "Revive here", 60, {700, 90}, 30);
    reviveLabel.bold = true;
    reviveLabel.outlineWidth = 2;
    Label(scene, video, "Note", "\u25B6 watch a video", 38, {700, 60}, 120).color = Color::Rgb(0x3d2a12);

    screen.btnHealingPoint = &ChoiceButton(scene, panel, "BtnHealingPoint", Color::Rgb(0x2e9e5b), 710);
    screen.btnHealingPoint->onClick = [self] { self->ReviveOnHealingPoint(); };
    auto& backLabel = Label(scene, &screen.btnHealingPoint->GetNode(), "Label", "Back to the healing point", 52,
                            {700, 200}, 0);
    backLabel.bold = true;
    backLabel.outlineWidth = 2;

    root->SetActive(false);
    return screen;
}

void UIRevive::ActiveShow(bool value) {
    ControlUI::ActiveShow(value);
    if (value) ads.Interstitial({});
}

// Nothing changes until the callback reports the video as earned. It captures nothing and looks
// both managers up when it runs, so it depends neither on this screen nor on pointers taken before
// the video began.
void UIRevive::Revive() {
    ads.Rewarded([](bool earned) {
        if (!earned) return;
        if (UIManager::ins != nullptr) UIManager::ins->ShowUI(MenuUI::GamePlay);
        if (GameController::ins != nullptr) GameController::ins->Revive();
    });
}

// Unlike Revive, this waits for no ad: the play screen and the hero's move are settled before the
// interstitial is asked for.
void UIRevive::ReviveOnHealingPoint() {
    if (UIManager::ins != nullptr) UIManager::ins->ShowUI(MenuUI::GamePlay);
    if (GameController::ins != nullptr) GameController::ins->ReviveOnHealingPoint();
    ads.Interstitial({});
}

}  // namespace game
