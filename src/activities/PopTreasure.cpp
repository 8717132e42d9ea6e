/*
 * Runs the choice a treasure box offers: opening draws one of three bonuses and notes the box's
 * coins, then the player claims both for a rewarded video or gives them up. A rewarded claim and a
 * refusal both end in LoseIt, which closes the popup, releases the hero and gives the box back to
 * its pool. treasureBox has to be set before the popup opens, because ActiveShow reads the coin
 * count at that moment. The bonus leaves here as a static event, and applying it is up to the
 * listeners.
 */
#include "activities/PopTreasure.h"

#include "activities/TreasureBox.h"
#include "audio/AudioManager.h"
#include "audio/NameSound.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "platform/math/Random.h"
#include "platform/pool/Pool.h"
#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ScreenLayout.h"
#include "player/PlayerController.h"
#include "ui/PopupManager.h"

#include <string>

namespace game {

namespace {

using platform::Color;
using platform::Node;
using platform::Vector2;
namespace ui = platform::ui;

constexpr int SortOrder = 3;  // with the other popups, over every screen

using ScreenLayout::Label;
using ScreenLayout::Place;

ui::Button& ChoiceButton(platform::Scene& scene, Node* parent, const char* name, const char* text, Color color,
                         Vector2 at) {
    ui::Button& button = ScreenLayout::TextButton(scene, parent, name, text, color, 42, {10, 5});
    Place(&button.GetNode(), {340, 140}, at);
    return button;
}

// One bonus: its badge and its line of text, both under the box.
// The badge carries the tag its countdown wears on the play screen.
void Bonus(platform::Scene& scene, Node* parent, const char* name, const char* tag, const char* text, Color color,
           ui::Image*& image, ui::Text*& label) {
    // The two reference parameters are fields of the popup, filled here so that ActiveShow can
    // switch them later. A radius of 75 on a side of 150 makes the badge round.
    image = &ScreenLayout::Panel(scene, parent, name, color, 75);
    Node* badge = &image->GetNode();
    // The position is the same for all three bonuses; they would overlap if ActiveShow didn't hide
    // two of them.
    Place(badge, {150, 150}, {0, -130});
    image->outlineWidth = 6;
    image->outlineColor = Color::Rgb(0xffffff);
    auto& badgeTag = Label(scene, badge, "Tag", tag, 44, {140, 80}, {0, 0});
    badgeTag.bold = true;
    badgeTag.color = Color::Rgb(0xffffff);
    badgeTag.outlineWidth = 3;
    // The node name comes from the bonus name: "Coin" gives "txtCoin".
    label = &Label(scene, parent, (std::string("txt") + name).c_str(), text, 48, {780, 120}, {0, -270});
    label->bold = true;
    label->outlineWidth = 2;
}

}  // namespace

PopTreasure& PopTreasure::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("PopTreasure", parent);
    root->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    auto& popup = root->AddComponent<PopTreasure>();
    PopTreasure* self = &popup;

    ScreenLayout::Backdrop(scene, root, "Backdrop", Color::Rgb(0x000000, 0.6f));

    auto& panel = ScreenLayout::Panel(scene, root, "bg", Color::Rgb(0x2a2336), 56);
    popup.bg = &panel.GetNode();
    Place(popup.bg, {880, 1160}, {0, 40});
    panel.outlineWidth = 6;
    panel.outlineColor = Color::Rgb(0xffc629);

    auto& title = Label(scene, popup.bg, "Title", "Treasure!", 80, {800, 120}, {0, 480});
    title.bold = true;
    title.color = Color::Rgb(0xffe066);
    title.outlineWidth = 3;

    Node* frame = scene.CreateNode("imgBox", popup.bg);
    Place(frame, {440, 440}, {0, 190});
    auto& frameImage = frame->AddComponent<ui::Image>();
    frameImage.color = Color::Rgb(0x463a5c);
    // Half of the 440 side, for a round frame.
    frameImage.cornerRadius = 220;
    Node* model = scene.CreateNode("Model", frame);
    model->AddComponent<ui::RectTransform>().Stretch(50, 50, 50, 50);
    auto& view = model->AddComponent<ui::ModelView>();
    view.rotation = {20, -30, 0};
    // The view draws the shared 3D stage instead of parts of its own. The source is taken once,
    // here, so the GameController has to exist before the popup is built.
    if (GameController::ins != nullptr) view.source = platform::NodeRef(GameController::ins->View3DStage());

    Bonus(scene, popup.bg, "Coin", "x1.5", "Coins x1.5 for 5 minutes", Color::Rgb(0xffc629), popup.imgCoin, popup.txtCoin);
    Bonus(scene, popup.bg, "Dmg", "ATK", "Pets' attack +50% for 3 minutes", Color::Rgb(0xe5534b), popup.imgDmg,
          popup.txtDmg);
    Bonus(scene, popup.bg, "Speed", "SPD", "Double speed for 3 minutes", Color::Rgb(0x3dc6e5), popup.imgSpeed,
          popup.txtSpeed);

    // On the root, so a script presses "PopTreasure/BtnClaim".
    ChoiceButton(scene, root, "BtnClaim", "Claim (video)", Color::Rgb(0x2e9e5b), {-190, -400}).onClick = [self] {
        self->Claim();
    };
    ChoiceButton(scene, root, "BtnLoseIt", "Lose it", Color::Rgb(0x6b6f80), {190, -400}).onClick = [self] {
        self->LoseIt();
    };

    root->SetActive(false);
    return popup;
}

void PopTreasure::ActiveShow(bool value) {
    // Has to be read before the base class switches the popup; afterwards an opening popup would
    // look as if it had been open already.
    const bool was = Showing();
    ControlUI::ActiveShow(value);
    // Every popup is told on every switch; only one that opens draws a new bonus.
    if (!value || was) return;
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayOther(NameSound::BLOOMSDATACTIVATION);
    if (bg != nullptr) {
        bg->SetLocalScale({0, 0, 0});
        platform::Tween& pop = GetScene().GetTweens().Sequence();
        pop.Append(platform::MakeScale(bg, {1.2f, 1.2f, 1.2f}, 0.3f));
        pop.Append(platform::MakeScale(bg, {1, 1, 1}, 0.1f));
    }
    // The number ties together the three show calls below and the switch in OnClaimRewarded, so a
    // further bonus means changing all of them.
    ranTreasure = GetRandom().Range(0, 3);
    // The box pays again what its battle dropped: a claimed treasure should hold coins.
    _totalCoin = treasureBox != nullptr ? treasureBox->coin : 0;
    // Switches a bonus's text and badge together; the null tests cover a popup that Create didn't
    // build.
    auto show = [](ui::Text* text, ui::Image* image, bool on) {
        if (text != nullptr) text->GetNode().SetActive(on);
        if (image != nullptr) image->GetNode().SetActive(on);
    };
    show(txtCoin, imgCoin, ranTreasure == 0);
    show(txtDmg, imgDmg, ranTreasure == 1);
    show(txtSpeed, imgSpeed, ranTreasure == 2);
}

void PopTreasure::Claim() {
    if (AudioManager::instance != nullptr) AudioManager::instance->Click();
    PopTreasure* self = this;
    // The result arrives through the callback, so nothing is paid or closed here.
    ads.Rewarded([self](bool rewarded) { self->OnClaimRewarded(rewarded); });
}

void PopTreasure::OnClaimRewarded(bool rewarded) {
    // Without the reward the popup stays open and the player can choose again. The Showing test
    // drops a result that comes after the popup has closed, so a second callback can't pay twice.
    if (!rewarded || !Showing()) return;
    GameController* gc = GameController::ins;
    if (gc != nullptr && treasureBox != nullptr && _totalCoin > 0) {
        // The coins are added in the callback, not here. It captures gc and not the popup, so it
        // doesn't depend on the box, which LoseIt is about to give back.
        gc->EnemyFallCoin(_totalCoin, treasureBox->GetNode().Position(), [gc](int value) {
            gc->CoinExploEffect();
            if (GameManager::ins != nullptr) GameManager::ins->AddCoin(value);
        });
    }
    switch (ranTreasure) {
        case 0: OnClaimTreasureBoxCoin.Invoke(); break;
        case 1: OnClaimTreasureBoxDmg.Invoke(); break;
        // Value 2, double speed.
        default: OnClaimTreasureBoxSpeed.Invoke(); break;
    }
    // Comes last because it clears treasureBox, whose position the coin fall above needs.
    LoseIt();
}

void PopTreasure::LoseIt() {
    if (AudioManager::instance != nullptr) AudioManager::instance->Click();
    if (PopupManager::ins != nullptr) {
        // Going through the manager keeps its idea of the open popup in step; the direct call
        // below serves a scene without one.
        PopupManager::ins->ShowPopup(MenuPopup::None);
    } else {
        ActiveShow(false);
    }
    if (GameController::ins != nullptr) {
        if (GameController::ins->player != nullptr) GameController::ins->player->ExitTreasure();
        GameController::ins->TreasureViewActive(false);
    }
    if (treasureBox != nullptr && PoolManager::ins != nullptr && PoolManager::ins->effect != nullptr) {
        PoolManager::ins->effect->Despawn(&treasureBox->GetNode());
    }
    // The pool can hand the same node out for a later battle, and a pointer kept here would then
    // read that box's coins.
    treasureBox = nullptr;
    // The closing is already done, so no callback is needed.
    ads.Interstitial(nullptr);
}

}  // namespace game
