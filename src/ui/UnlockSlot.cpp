/*
 * Runs the panel that opens a locked squad slot. Show checks the slot, remembers it together with
 * the caller's callback and starts the slide in. The buttons lead to AddSlotVideo or AddSlotCoin,
 * which both go through UnlockSelected and then Hide. The members boxSelect, price and
 * boxSelectUnlock carry the choice from Show to those methods, so Show has to come first. The flag
 * canHide guards closing: it is set when the slide in ends and cleared again as Hide begins.
 */
#include "ui/UnlockSlot.h"

#include "audio/AudioManager.h"
#include "core/CoinValue.h"
#include "core/GameManager.h"
#include "platform/log/Log.h"
#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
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

// Over the screens it is opened from.
constexpr int SortOrder = 3;
const Color PriceEnough = Color::Rgb(0xffffff);
const Color PriceShort = Color::Rgb(0xff4d4d);
// The video button stands in the middle when it is alone and moves left to make room for the coin
// button at x 200. From -116 to 200 is 316 units, which leaves a gap of 16 between two buttons 300
// wide.
constexpr Vector2 VideoCentred{0, 53};
constexpr Vector2 VideoBesideCoins{-116, 53};

ui::Text& Label(platform::Scene& scene, Node* parent, const char* name, std::string text, float fontSize, Vector2 size,
                Vector2 at) {
    ui::Text& label = ScreenLayout::Label(scene, parent, name, std::move(text), fontSize, size, at);
    label.bold = true;
    label.outlineWidth = 2;
    return label;
}

// A button standing `at` canvas units above the middle of its parent's bottom edge.
ui::Button& RoundButton(platform::Scene& scene, Node* parent, const char* name, Color color, Vector2 size, Vector2 at) {
    ui::Button& button = ScreenLayout::FramedButton(scene, parent, name, color, 40, 4, Color::Rgb(0x000000, 0.3f));
    ScreenLayout::At(&button.GetNode(), {0.5f, 0}, size, at);
    return button;
}

void Click() {
    if (AudioManager::instance != nullptr) AudioManager::instance->Click();
}

}  // namespace

UnlockSlot& UnlockSlot::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("UnlockSlot", parent);
    root->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    auto& panel = root->AddComponent<UnlockSlot>();
    UnlockSlot* self = &panel;
    panel.cv = &root->AddComponent<ui::CanvasGroup>();

    ScreenLayout::Backdrop(scene, root, "Backdrop", Color::Rgb(0x000000, 0.55f));

    auto& back = ScreenLayout::Panel(scene, root, "Bg", Color::Rgb(0x26304a), 56);
    Node* bg = &back.GetNode();
    // The slides move this rectangle alone. The backdrop is its sibling under the root, so it does
    // not travel with the panel.
    panel.rectBg = &ScreenLayout::At(bg, {0.5f, 0.5f}, {860, 720});
    back.outlineWidth = 6;
    back.outlineColor = Color::Rgb(0xffd166);

    Label(scene, bg, "Title", "A new squad slot", 66, {780, 100}, {0, 270});
    Label(scene, bg, "Caption", "Pets in your squad", 40, {780, 60}, {0, 180}).color = Color::Rgb(0xc9cede);
    panel.txtCurrent = &Label(scene, bg, "txtCurrent", "0", 120, {220, 150}, {-170, 60});
    Label(scene, bg, "Arrow", "\u2192", 100, {160, 150}, {0, 60}).color = Color::Rgb(0xffd166);
    panel.txtIncrease = &Label(scene, bg, "txtIncrease", "0", 120, {220, 150}, {170, 60});
    panel.txtIncrease->color = Color::Rgb(0x7ee081);

    ui::Button& video = RoundButton(scene, bg, "BtnVideo", Color::Rgb(0xf4a261), {300, 130}, VideoCentred);
    video.onClick = [self] { self->AddSlotVideo(); };
    panel.videoButton = video.GetNode().GetComponent<ui::RectTransform>();
    Label(scene, &video.GetNode(), "Label", "\u25B6 Video", 50, {280, 110}, {});

    ui::Button& coins = RoundButton(scene, bg, "BtnCoin", Color::Rgb(0x2e9e5b), {300, 130}, {200, 53});
    coins.onClick = [self] { self->AddSlotCoin(); };
    panel.coinButton = coins.GetNode().GetComponent<ui::RectTransform>();
    Node* coin = ScreenLayout::Disc(scene, &coins.GetNode(), "Coin", 64, {0.5f, 0.5f}, {-88, 0}, Color::Rgb(0xffc93c));
    auto& disc = *coin->GetComponent<ui::Image>();
    disc.outlineWidth = 5;
    disc.outlineColor = Color::Rgb(0xc08a00);
    panel.txtPrice = &Label(scene, &coins.GetNode(), "txtPrice", "0", 54, {190, 110}, {40, 0});

    ui::Button& close = RoundButton(scene, bg, "BtnClose", Color::Rgb(0xb23a48), {100, 100}, {370, 640});
    close.onClick = [self] { self->Hide(); };
    Label(scene, &close.GetNode(), "Label", "X", 56, {90, 90}, {});

    root->SetActive(false);
    return panel;
}

// All the checks come before the first change, so a refused call leaves the panel and an earlier
// choice as they were. The index must lie within the squad list and its slot must still be locked.
void UnlockSlot::Show(int idSquad, std::function<void()> boxUnlock) {
    GameManager* gm = GameManager::ins;
    if (gm == nullptr || idSquad < 0 || static_cast<size_t>(idSquad) >= gm->squadPetUse.size()) {
        platform::Log::Warning("UnlockSlot: there is no squad slot {}", idSquad);
        return;
    }
    const MySquad& slot = gm->squadPetUse[static_cast<size_t>(idSquad)];
    // Opening an open slot again would empty it of its pet.
    if (slot.unlock) {
        platform::Log::Warning("UnlockSlot: squad slot {} is already open", idSquad);
        return;
    }
    boxSelect = idSquad;
    // This replaces the callback of an earlier Show. A caller that passes none leaves it empty,
    // which UnlockSelected tests before calling it.
    boxSelectUnlock = std::move(boxUnlock);
    Active(true);
    // Keeps the close button from working during the 0.3 seconds of the slide in.
    canHide = false;
    // The count is taken while the chosen slot is still locked, so with 3 slots open the panel
    // reads 3 and 4.
    const int open = gm->TotalSlotSquadUnlock();
    if (txtCurrent != nullptr) txtCurrent->text = std::to_string(open);
    if (txtIncrease != nullptr) txtIncrease->text = std::to_string(open + 1);
    if (videoButton != nullptr) videoButton->GetNode().SetActive(true);
    // A slot of this type has no coin offer. The price member is not set here, as the button that
    // would spend it is hidden.
    if (slot.typeUnlock == MySquad::TypeUnlock::Video) {
        if (coinButton != nullptr) coinButton->GetNode().SetActive(false);
        if (videoButton != nullptr) videoButton->SetAnchoredPosition(VideoCentred);
    } else {
        if (coinButton != nullptr) coinButton->GetNode().SetActive(true);
        if (videoButton != nullptr) videoButton->SetAnchoredPosition(VideoBesideCoins);
        price = slot.price;
        if (txtPrice != nullptr) {
            txtPrice->text = std::to_string(price);
            // The colour is chosen once, on opening. AddSlotCoin compares the balance with the
            // price again when the button is pressed.
            txtPrice->color = gm->EnoughCoin(price) ? PriceEnough : PriceShort;
        }
    }
    auto& tweens = GetScene().GetTweens();
    if (cv != nullptr) {
        platform::ui::CanvasGroup* group = cv;
        // Ends a fade left over from an earlier Hide, so that two tweens do not write the same
        // alpha.
        tweens.KillTarget(group);
        group->alpha = 0.0f;
        tweens.Float([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, SlideTime)
            .SetTarget(group);
    }
    if (rectBg != nullptr) {
        platform::ui::RectTransform* rect = rectBg;
        // The slide started by Hide switches the panel off when it completes. If the panel is
        // shown again before that, the old slide must be killed or it would take the new panel
        // away.
        tweens.KillTarget(rect);
        rect->SetAnchoredPosition({-SlideOffset, 0});
        // Travels from x -900 to 0 in 0.3 seconds, and its completion is what lets Hide work.
        tweens.Float(-SlideOffset, 0.0f, SlideTime, [rect](float x) { rect->SetAnchoredPosition({x, 0}); })
            .SetTarget(rect)
            .OnComplete([this] { canHide = true; });
    } else {
        // With no rectangle there is no slide to wait for, so closing is allowed straight away.
        canHide = true;
    }
}

void UnlockSlot::Hide() {
    // Ignored while the panel is still sliding in.
    if (!canHide) return;
    Click();
    // Cleared at once so that a second tap during the slide out neither clicks nor starts the
    // tweens again.
    canHide = false;
    auto& tweens = GetScene().GetTweens();
    if (cv != nullptr) {
        platform::ui::CanvasGroup* group = cv;
        tweens.KillTarget(group);
        tweens.Float([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, SlideTime)
            .SetTarget(group);
    }
    if (rectBg != nullptr) {
        platform::ui::RectTransform* rect = rectBg;
        tweens.KillTarget(rect);
        // Starts from where the rectangle stands and carries on to x 900. The node is switched off
        // on completion, so the panel stays in sight until it has left.
        tweens.Float(rect->AnchoredPosition().x, SlideOffset, SlideTime,
                     [rect](float x) { rect->SetAnchoredPosition({x, 0}); })
            .SetTarget(rect)
            .OnComplete([this] { Active(false); });
    } else {
        Active(false);
    }
}

void UnlockSlot::AddSlotVideo() {
    // The slot is copied because the answer arrives later, when Show may have chosen another one.
    // The callback opens nothing if the two differ, or if the slot was bought with coins in the
    // meantime, since opening it again would clear its pet.
    const int slot = boxSelect;
    ads.Rewarded([this, slot](bool earned) {
        // A video closed early opens nothing; the panel stays for another try.
        if (!earned || slot != boxSelect || SelectedOpen()) return;
        UnlockSelected();
        Hide();
    });
}

void UnlockSlot::AddSlotCoin() {
    GameManager* gm = GameManager::ins;
    // boxSelect stays at -1 until Show has accepted a slot, so there is nothing to buy before
    // that.
    if (gm == nullptr || boxSelect < 0) return;
    // The red price has already said why nothing happens. A slot a video opened
    // while the panel was still sliding in is not paid for again.
    if (!gm->EnoughCoin(price) || SelectedOpen()) return;
    UnlockSelected();
    Hide();
    // Paid after the slot is opened: with 500 coins and a price of 300 the balance becomes 200.
    // The counter and the save both come after this line so that they work from the new balance.
    gm->Coin(gm->Coin() - price);
    if (UIManager::ins != nullptr && UIManager::ins->coinValue != nullptr) UIManager::ins->coinValue->UpdateValue(gm->Coin());
    gm->SaveInfoPlayer();
}

void UnlockSlot::Active(bool value) { GetNode().SetActive(value); }

// Also answers false when there is no manager or the index is out of range, so false alone does
// not prove that the slot can be opened. OpenSlot makes its own range check.
bool UnlockSlot::SelectedOpen() const {
    GameManager* gm = GameManager::ins;
    return gm != nullptr && boxSelect >= 0 && static_cast<size_t>(boxSelect) < gm->squadPetUse.size() &&
           gm->squadPetUse[static_cast<size_t>(boxSelect)].unlock;
}

// The record is opened before the box is told, so a callback that reads the squad already finds
// the slot unlocked.
void UnlockSlot::UnlockSelected() {
    OpenSlot(boxSelect);
    if (boxSelectUnlock) boxSelectUnlock();
}

// Meant for a locked slot: it writes -1, no pet, over whatever idPet held. An index outside the
// list is ignored without a warning.
void UnlockSlot::OpenSlot(int idSquad) {
    GameManager* gm = GameManager::ins;
    if (gm == nullptr || idSquad < 0 || static_cast<size_t>(idSquad) >= gm->squadPetUse.size()) return;
    MySquad& slot = gm->squadPetUse[static_cast<size_t>(idSquad)];
    slot.unlock = true;
    slot.idPet = -1;
    gm->ReplaceSquad(idSquad, -1);
}

}  // namespace game
