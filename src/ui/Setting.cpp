/*
 * Builds the settings button with the panel it opens, and runs both. Create wires the buttons to
 * their handlers and ends with OnShow, which puts the panel in its closed state and draws the
 * switches from Prefs. From then on ClickSetting flips isShow, and Slide moves and fades the panel
 * to match, keeping the button disabled until the movement ends. Each switch handler writes its
 * new value to Prefs and has ShowSwitch redraw it, so the stored value, not a field, is the state.
 */
#include "ui/Setting.h"

#include "audio/AudioManager.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/KeyPre.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Hack.h"
#include "ui/ScreenLayout.h"
#include "world/MapController.h"

namespace game {

namespace {

using platform::Color;
using platform::Node;
using platform::Vector2;
namespace ui = platform::ui;
namespace L = ScreenLayout;

// Over the HUD, under the screens that cover it.
constexpr int SortOrder = 1;

// A key never written reads as 1, so the switches begin on. Any other non-zero value is folded to
// 1, which lets callers compare with 1 alone.
int Stored(const std::string& key) { return platform::Prefs::GetInt(key, 1) != 0 ? 1 : 0; }

void Click() {
    if (AudioManager::instance != nullptr) AudioManager::instance->Click();
}

// Finds a button's label by build order: the label has to stay the first child made under its
// button, or the callers get another node. Null when there are no children.
Node* FirstChild(Node& node) { return node.ChildCount() > 0 ? node.Children().front().get() : nullptr; }

// A rounded button hanging from the top of its parent: `at` is its centre across
// and how far down its top edge sits.
ui::Button& PanelButton(platform::Scene& scene, Node* parent, const char* name, const std::string& text, Color color,
                        Vector2 size, Vector2 at) {
    // Half the height as corner radius gives fully round ends: a button 110 high gets 55.
    Node* node = &L::Panel(scene, parent, name, color, size.y * 0.5f).GetNode();
    L::Pinned(node, {0.5f, 1}, size, {at.x, -at.y});
    auto& label = L::PinnedLabel(scene, node, "Label", text, 44, {0.5f, 0.5f}, size, {});
    label.bold = true;
    label.outlineWidth = 2;
    return node->AddComponent<ui::Button>();
}

// A row with the switch's name on the left and the switch on the right.
ui::Image& SwitchRow(platform::Scene& scene, Node* panel, const char* row, const char* button, const char* title,
                     float top, std::function<void()> onClick) {
    Node* node = scene.CreateNode(row, panel);
    L::Pinned(node, {0.5f, 1}, {700, 120}, {0, -top});
    auto& name = L::PinnedLabel(scene, node, "Name", title, 50, {0, 0.5f}, {400, 100}, {20, 0});
    name.horizontal = ui::TextAlign::Start;
    Node* toggle = scene.CreateNode(button, node);
    L::Pinned(toggle, {1, 0.5f}, {220, 100}, {-20, 0});
    auto& image = toggle->AddComponent<ui::Image>();
    image.cornerRadius = 50;
    // Left empty here; ShowSwitch writes ON or OFF once the row is handed to the Setting.
    auto& state = L::PinnedLabel(scene, toggle, "Label", "", 44, {0.5f, 0.5f}, {200, 90}, {});
    state.bold = true;
    state.outlineWidth = 2;
    toggle->AddComponent<ui::Button>().onClick = std::move(onClick);
    // The image stands for the whole switch later on: ShowSwitch recolours it and reaches the
    // state label through its node.
    return image;
}

// The order matters, because the stored value is the index: 0 picks OFF and 1 picks ON.
Setting::SwitchSprites Sprites() {
    return {Setting::SwitchSprite{Color::Rgb(0x6b7080), "OFF"}, Setting::SwitchSprite{Color::Rgb(0x2e9e5b), "ON"}};
}

}  // namespace

Setting& Setting::Create(platform::Scene& scene, Node* parent, bool dev) {
    Node* root = scene.CreateNode("Setting", parent);
    root->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    auto& setting = root->AddComponent<Setting>();
    Setting* self = &setting;
    setting.musicSpirte = setting.soundSpirte = setting.vibraSpirte = Sprites();

    // Behind the panel: the world dimmed, and no tap reaches it.
    setting.blackPanel = L::Backdrop(scene, root, "BlackPanel", Color::Rgb(0x000000, 0.6f));
    setting.blackPanel->SetActive(false);

    // Built after BlackPanel, so the panel lies in front of the dimming and its buttons can be
    // reached.
    Node* group = scene.CreateNode("GroupSetting", root);
    auto& slide = group->AddComponent<ui::RectTransform>();
    // The anchors span the parent's top edge, so a width of 0 in sizeDelta means the parent's full
    // width; only the height is fixed.
    slide.SetAnchors({0, 1}, {1, 1});
    slide.pivot = {0.5f, 1};
    slide.sizeDelta = {0, 1300};
    slide.SetAnchoredPosition({0, HiddenOffset});
    setting.groupSetting = &slide;
    setting.cvGroup = &group->AddComponent<ui::CanvasGroup>();

    // Both heights leave 50 units under the last widget: the privacy button ends at 600 + 110 =
    // 710 of 760, the test tools at 810 + 340 = 1150 of 1200. A new row needs a taller panel.
    const float panelHeight = dev ? 1200.0f : 760.0f;
    auto& back = L::Panel(scene, group, "Panel", Color::Rgb(0x232838), 48);
    Node* panel = &back.GetNode();
    L::Pinned(panel, {0.5f, 1}, {820, panelHeight}, {0, -200});
    back.outlineWidth = 6;
    back.outlineColor = Color::Rgb(0x8ecae6);
    auto& title = L::PinnedLabel(scene, panel, "Title", "Settings", 64, {0.5f, 1}, {700, 100}, {0, -80});
    title.bold = true;

    // Rows are 120 high and start 140 apart, which leaves gaps of 20; the third ends at 430 + 120
    // = 550, above the privacy button at 600.
    setting.musicImg = &SwitchRow(scene, panel, "Music", "BtnMusic", "Music", 150, [self] { self->SetMusic(); });
    setting.soundImg = &SwitchRow(scene, panel, "Sound", "BtnSound", "Sound", 290, [self] { self->SetSound(); });
    setting.vibraImg = &SwitchRow(scene, panel, "Vibration", "BtnVibra", "Vibration", 430, [self] { self->SetVibra(); });
    PanelButton(scene, panel, "BtnPrivacy", "Privacy policy", Color::Rgb(0x3d6fb6), {600, 110}, {0, 600}).onClick =
        [self] { self->BtnPrivacy(); };

    if (dev) {
        // Development run only: nothing in the game depends on these.
        auto& tools = L::PinnedLabel(scene, panel, "DevTitle", "Test tools", 40, {0.5f, 1}, {700, 60}, {0, -765});
        tools.color = Color::Rgb(0xffd166);
        PanelButton(scene, panel, "BtnAddTien", "+10000", Color::Rgb(0x8a6d1f), {230, 100}, {-250, 810}).onClick =
            [self] { self->AddTien(); };
        PanelButton(scene, panel, "BtnAddKey", "Key", Color::Rgb(0x8a6d1f), {230, 100}, {0, 810}).onClick =
            [self] { self->AddKey(); };
        Node* hackNode = scene.CreateNode("Hack", panel);
        // Its top is level with the two buttons before it, so Coins, at x 250 and y 0 inside it,
        // completes their row of -250, 0 and 250.
        L::Pinned(hackNode, {0.5f, 1}, {780, 340}, {0, -810});
        auto& hack = hackNode->AddComponent<Hack>();
        Hack* h = &hack;
        PanelButton(scene, hackNode, "BtnAddCoin", "Coins", Color::Rgb(0x8a6d1f), {230, 100}, {250, 0}).onClick =
            [h] { h->AddCoin(); };
        PanelButton(scene, hackNode, "BtnUnlockAllPet", "Own every species", Color::Rgb(0x6a4c93), {700, 100},
                    {0, 120})
            .onClick = [h] { h->UnlockAllPet(); };
        ui::Button& wipe =
            PanelButton(scene, hackNode, "BtnResetData", "Wipe all progress", Color::Rgb(0xb23a48), {700, 100}, {0, 240});
        wipe.onClick = [h] { h->ResetData(); };
        hack.txtReset = FirstChild(wipe.GetNode())->GetComponent<ui::Text>();
    }

    // Belongs to root rather than the sliding group, so it stays put while the panel moves. Being
    // built last, it lies over BlackPanel and can still be pressed to close the panel.
    auto& button = PanelButton(scene, root, "BtnSetting", "\u2699", Color::Rgb(0x2b3245, 0.9f), {130, 130}, {0, 40});
    auto* buttonRect = button.GetNode().GetComponent<ui::RectTransform>();
    // At the top right under the coin counter: the squad boxes take the top left.
    buttonRect->SetAnchors({1, 1}, {1, 1});
    // Pivot and anchors move to the corner together, replacing PanelButton's top-centre pinning;
    // the size it set is kept.
    buttonRect->pivot = {1, 1};
    buttonRect->SetAnchoredPosition({-24, -124});
    FirstChild(button.GetNode())->GetComponent<ui::Text>()->fontSize = 84;
    button.onClick = [self] { self->ClickSetting(); };
    setting.btnSetting = &button;
    // Comes after the widgets are assigned: OnShow skips null ones, so a switch assigned later
    // would keep an empty label.
    setting.OnShow();
    return setting;
}

// Enabling starts from the closed state again; an open panel or a half-finished slide is not
// resumed.
void Setting::OnEnable() { OnShow(); }

void Setting::OnShow() {
    // Slide leaves the button disabled until its tween completes. That tween is killed below, so
    // the button is released here without relying on it.
    if (btnSetting != nullptr) btnSetting->interactable = true;
    isShow = false;
    if (groupSetting != nullptr) {
        // Ended before the offset is written, or a slide still running would carry the panel away
        // again.
        GetScene().GetTweens().KillTarget(groupSetting);
        groupSetting->SetAnchoredPosition({0, HiddenOffset});
    }
    if (cvGroup != nullptr) {
        GetScene().GetTweens().KillTarget(cvGroup);
        cvGroup->alpha = 0.0f;
        // Out of sight is out of reach: a closed panel takes no taps.
        cvGroup->interactable = false;
        cvGroup->blocksRaycasts = false;
    }
    if (blackPanel != nullptr) blackPanel->SetActive(false);
    ShowSwitch(musicImg, musicSpirte, Stored(KeyPre::Music));
    ShowSwitch(soundImg, soundSpirte, Stored(KeyPre::Sound));
    ShowSwitch(vibraImg, vibraSpirte, Stored(KeyPre::Vibra));
}

// Expects isShow to hold the new state already: the arguments say where the panel ends up, while
// isShow decides whether it takes taps and where the fade begins.
void Setting::Slide(float to, float alpha) {
    auto& tweens = GetScene().GetTweens();
    platform::ui::Button* button = btnSetting;
    if (button != nullptr) button->interactable = false;
    if (groupSetting != nullptr) {
        platform::ui::RectTransform* rect = groupSetting;
        tweens.KillTarget(rect);
        // The start is read from the rectangle, so a panel caught between its two positions moves
        // on from there without a jump.
        tweens.Float([rect] { return rect->AnchoredPosition().y; }, [rect](float y) { rect->SetAnchoredPosition({0, y}); },
                     to, SlideTime)
            .SetTarget(rect)
            .OnComplete([button] {
                if (button != nullptr) button->interactable = true;
            });
    } else if (button != nullptr) {
        // With no slide there is no completion to release the button, so it is released at once.
        button->interactable = true;
    }
    if (cvGroup != nullptr) {
        platform::ui::CanvasGroup* group = cvGroup;
        tweens.KillTarget(group);
        // Taps follow the new state immediately, not at the end of the slide: a closing panel
        // stops responding while it is still visible.
        group->interactable = isShow;
        group->blocksRaycasts = isShow;
        // Opening fades in from nothing; closing fades from whatever opacity the panel has now.
        group->alpha = isShow ? 0.0f : group->alpha;
        tweens.Float([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, SlideTime)
            .SetTarget(group);
    }
}

void Setting::ClickSetting() {
    // The button is not interactable while a slide runs, so a second press then
    // never reaches here.
    Click();
    // Flipped before Slide is called, because Slide reads it. Opening then aims for offset 0 and
    // opacity 1, closing for HiddenOffset and 0.
    isShow = !isShow;
    Slide(isShow ? 0.0f : HiddenOffset, isShow ? 1.0f : 0.0f);
    if (bonusBoxTreasure != nullptr) bonusBoxTreasure->SetActive(!isShow);
    if (blackPanel != nullptr) blackPanel->SetActive(isShow);
}

void Setting::SetMusic() {
    Click();
    if (Stored(KeyPre::Music) == 1) {
        // Music is stopped in two places, the audio manager and the current map, and either may be
        // absent.
        if (AudioManager::instance != nullptr) AudioManager::instance->StopBackGround();
        if (GameController::ins != nullptr && GameController::ins->mapController != nullptr) {
            GameController::ins->mapController->StopMusic();
        }
        platform::Prefs::SetInt(KeyPre::Music, 0);
        ShowSwitch(musicImg, musicSpirte, 0);
    } else {
        // Nothing starts again now: the next map or music request plays.
        platform::Prefs::SetInt(KeyPre::Music, 1);
        ShowSwitch(musicImg, musicSpirte, 1);
    }
}

void Setting::SetSound() {
    // Silent both ways: the click would play only when sound comes on.
    const int value = Stored(KeyPre::Sound) == 1 ? 0 : 1;
    platform::Prefs::SetInt(KeyPre::Sound, value);
    ShowSwitch(soundImg, soundSpirte, value);
}

void Setting::SetVibra() {
    Click();
    // Since an unwritten key counts as on, the very first press stores 0.
    const int value = Stored(KeyPre::Vibra) == 1 ? 0 : 1;
    platform::Prefs::SetInt(KeyPre::Vibra, value);
    ShowSwitch(vibraImg, vibraSpirte, value);
}

void Setting::BtnPrivacy() {
    // The page is opened by a callback supplied from outside; when it is not set, the press only
    // logs a warning.
    if (showPrivacyPolicy) showPrivacyPolicy();
    else platform::Log::Warning("Setting: no privacy page to open");
}

void Setting::AddTien() {
    // The amount is also written out in the button's label, so the two change together.
    if (GameManager::ins != nullptr) GameManager::ins->AddCoin(10000);
}

// A test button that was never given a job.
void Setting::AddKey() {}

void Setting::ShowSwitch(platform::ui::Image* image, const SwitchSprites& sprites, int value) {
    if (image == nullptr) return;
    // Every non-zero value maps to index 1, so the lookup cannot leave the two entries.
    const SwitchSprite& sprite = sprites[static_cast<size_t>(value != 0 ? 1 : 0)];
    image->color = sprite.color;
    // The colour is applied even when the image has no label child.
    if (Node* child = FirstChild(image->GetNode())) {
        if (auto* label = child->GetComponent<platform::ui::Text>()) label->text = sprite.label;
    }
}

}  // namespace game
