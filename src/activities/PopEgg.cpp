/*
 * Builds an egg popup from widgets in code and runs it: the panel grows in, the egg turns with
 * each update and the button hands the closing to the popup manager. Create fills the panel and
 * egg pointers that ActiveShow and Update work on; both test for null, so a bare component merely
 * does nothing there. The popup starts hidden and waits for ActiveShow(true).
 */
#include "activities/PopEgg.h"

#include "activities/EggLooks.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLayout.h"

namespace game {

namespace {

using platform::Color;
using platform::Node;
namespace ui = platform::ui;

// Over the HUD, the revive screen and the coin counter.
constexpr int SortOrder = 3;

}  // namespace

PopEgg& PopEgg::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("PopEgg", parent);
    root->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    auto& popup = root->AddComponent<PopEgg>();

    ScreenLayout::Backdrop(scene, root, "Backdrop", Color::Rgb(0x000000, 0.6f));

    popup.bg = scene.CreateNode("Panel", root);
    auto& panelRect = popup.bg->AddComponent<ui::RectTransform>();
    panelRect.sizeDelta = {860, 1000};
    auto& panel = popup.bg->AddComponent<ui::Image>();
    panel.color = Color::Rgb(0x232838);
    panel.cornerRadius = 56;
    panel.outlineWidth = 6;
    panel.outlineColor = Color::Rgb(0xffd166);

    Node* title = scene.CreateNode("Title", popup.bg);
    auto& titleRect = title->AddComponent<ui::RectTransform>();
    titleRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    titleRect.pivot = {0.5f, 1};
    titleRect.sizeDelta = {780, 140};
    titleRect.SetAnchoredPosition({0, -50});
    auto& titleText = title->AddComponent<ui::Text>("You found an egg!");
    titleText.fontSize = 68;
    titleText.bold = true;
    titleText.color = Color::Rgb(0xfff3d6);
    titleText.outlineWidth = 3;

    Node* model = scene.CreateNode("Egg", popup.bg);
    auto& modelRect = model->AddComponent<ui::RectTransform>();
    modelRect.sizeDelta = {520, 520};
    modelRect.SetAnchoredPosition({0, 20});
    popup.egg = &model->AddComponent<ui::ModelView>();
    popup.egg->parts = EggLooks::Shell(4);
    popup.egg->rotation = {10, 0, 0};

    Node* claim = scene.CreateNode("BtnClaim", popup.bg);
    auto& claimRect = claim->AddComponent<ui::RectTransform>();
    claimRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    claimRect.pivot = {0.5f, 0};
    claimRect.sizeDelta = {560, 160};
    claimRect.SetAnchoredPosition({0, 60});
    auto& claimImage = claim->AddComponent<ui::Image>();
    claimImage.color = Color::Rgb(0x2e9e5b);
    claimImage.cornerRadius = 48;
    // The callback holds a bare pointer to the popup, while the button sits in the tree below the
    // popup's own node.
    PopEgg* self = &popup;
    claim->AddComponent<ui::Button>().onClick = [self] { self->Claim(); };
    Node* label = scene.CreateNode("Label", claim);
    label->AddComponent<ui::RectTransform>().Stretch();
    auto& labelText = label->AddComponent<ui::Text>("Take it");
    labelText.fontSize = 58;
    labelText.bold = true;
    labelText.outlineWidth = 2;

    root->SetActive(false);
    return popup;
}

void PopEgg::ActiveShow(bool value) {
    ControlUI::ActiveShow(value);
    if (!value || bg == nullptr) return;
    auto& tweens = GetScene().GetTweens();
    // Shown again in mid-animation, the panel would have two sequences writing its scale. The kill
    // finds the old one through the target set on the last line here.
    tweens.KillTarget(bg);
    bg->SetLocalScale({0, 0, 0});
    auto& pop = tweens.Sequence();
    // Up to 1.2 times the size in 0.3 s, then back to 1 in 0.1 s: the pop takes 0.4 s.
    pop.Append(platform::MakeScale(bg, {1.2f, 1.2f, 1.2f}, 0.3f));
    pop.Append(platform::MakeScale(bg, {1, 1, 1}, 0.1f));
    pop.SetTarget(bg);
}

void PopEgg::Update(float dt) {
    // Scaling by dt keeps the turn independent of the frame rate: at 90 degrees a second, a full
    // turn takes 4 s.
    if (egg != nullptr) egg->rotation.y += speed * dt;
}

void PopEgg::Claim() {
    // Closing goes through the manager alone; without one the press has no effect.
    if (PopupManager::ins != nullptr) PopupManager::ins->ShowPopup(MenuPopup::None);
}

}  // namespace game
