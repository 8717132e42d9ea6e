/*
 * Builds a squad box's widget tree and keeps its look in step with one pet's record. Create wires
 * the widgets and leaves the box hidden; UpdateInfo then takes a pet, copies its record and
 * species pointers into the box, and refreshes icon, health, cross, frame and marker from them.
 * The Check methods can be called again on their own when only health or the right to evolve has
 * changed. The marker, the tutorial and the tap all ask the same CanEvolve, so they follow one
 * rule.
 */
#include "ui/BoxUIInfoPet.h"

#include "ui/PopEvolve.h"
#include "ui/PopupManager.h"

#include "battle/Pet.h"
#include "data/DataMyCollection.h"
#include "data/MonsterData.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Triangle.h"
#include "tutorial/TutorialController.h"
#include "tutorial/Tu_Evolve.h"
#include "ui/HealthBar.h"
#include "ui/PopEvolve.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLayout.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"

#include <string>

namespace game {

namespace {

using platform::Color;
using platform::Node;
using platform::Vector2;
namespace ui = platform::ui;

using ScreenLayout::At;
using ScreenLayout::Shape;

}  // namespace

BoxUIInfoPet& BoxUIInfoPet::Create(platform::Scene& scene, Node* parent, int index) {
    Node* root = scene.CreateNode("BoxUIInfoPet " + std::to_string(index), parent);
    root->AddComponent<ui::RectTransform>().sizeDelta = {UIGamePlay::BoxWidth, UIGamePlay::BoxHeight};
    auto& box = root->AddComponent<BoxUIInfoPet>();
    box.indexSquad = index;

    // The whole box is the evolve button, so a thumb finds it.
    Node* button = scene.CreateNode("BtnEvolve", root);
    button->AddComponent<ui::RectTransform>().Stretch();
    auto& frame = button->AddComponent<ui::Image>();
    frame.color = Color::Rgb(0x1d2433, 0.88f);
    frame.cornerRadius = 24;
    frame.outlineWidth = 7;
    frame.outlineColor = Color::Rgb(0xd9dee8);
    box.imgBorder = &frame;
    box.btnEvolve = &button->AddComponent<ui::Button>();
    BoxUIInfoPet* self = &box;
    // Nothing here switches the button off for a pet that cannot evolve; Evolve turns such taps
    // away itself.
    box.btnEvolve->onClick = [self] { self->Evolve(); };

    const float side = UIGamePlay::BoxWidth - 20;
    Node* backing = scene.CreateNode("IconBack", root);
    At(backing, {0.5f, 1}, {side, side}, {0, -side * 0.5f - 10});
    // A corner radius of half the side turns the square into a disc behind the icon.
    Shape(backing, Color::Rgb(0x3a4660), side * 0.5f);
    Node* icon = scene.CreateNode("imgPet", root);
    At(icon, {0.5f, 1}, {side, side}, {0, -side * 0.5f - 10});
    box.imgPet = &icon->AddComponent<ui::ModelView>();
    box.imgPet->rotation = {10, -30, 0};

    // Two red bars crossed over the icon.
    Node* cross = scene.CreateNode("DeadX", root);
    At(cross, {0.5f, 1}, {side, side}, {0, -side * 0.5f - 10});
    for (float turn : {45.0f, -45.0f}) {
        Node* bar = scene.CreateNode("Bar", cross);
        // At 1.1 times the side, a bar reaches 0.55 of a side from the centre: just past the
        // disc's edge at 0.5, but short of the square's corners at about 0.71.
        At(bar, {0.5f, 0.5f}, {side * 1.1f, 18}, {0, 0});
        bar->SetLocalRotation(platform::Quaternion::Euler(0, 0, turn));
        auto& image = Shape(bar, Color::Rgb(0xe53935), 9);
        image.outlineWidth = 3;
        image.outlineColor = Color::Rgb(0x3b0a0a);
    }
    cross->SetActive(false);
    box.deadX = cross;

    Node* health = scene.CreateNode("HealthBar", root);
    At(health, {0.5f, 0}, {UIGamePlay::BoxWidth - 22, 26}, {0, 22});
    auto& healthFrame = Shape(health, Color::Rgb(0x2b2b33), 13);
    healthFrame.outlineWidth = 3;
    healthFrame.outlineColor = Color::Rgb(0x0b0d12);
    Node* healthFill = scene.CreateNode("Fill", health);
    healthFill->AddComponent<ui::RectTransform>().Stretch(4, 4, 4, 4);
    auto& fill = Shape(healthFill, Color::Rgb(0x5ad14a), 9);
    fill.fillMethod = ui::FillMethod::Horizontal;
    box.healthBar = &health->AddComponent<HealthBar>();
    box.healthBar->imgHealth = &fill;
    box.healthBar->imgBorderHealth = &healthFrame;

    // An upward arrow in a green disc, at the box's top left corner.
    Node* marker = scene.CreateNode("imgEvolve", root);
    At(marker, {0, 1}, {58, 58}, {6, -6});
    auto& disc = Shape(marker, Color::Rgb(0x2e9e5b), 29);
    disc.outlineWidth = 4;
    disc.outlineColor = Color::Rgb(0xffffff);
    Node* arrow = scene.CreateNode("Arrow", marker);
    // The inset of 12 on each side leaves the arrow 34 by 34 inside the disc of 58.
    arrow->AddComponent<ui::RectTransform>().Stretch(12, 12, 12, 12);
    arrow->AddComponent<ui::Triangle>().points = {{{0.5f, 1.0f}, {0.0f, 0.2f}, {1.0f, 0.2f}}};
    marker->SetActive(false);
    box.imgEvolve = marker;

    root->SetActive(false);
    return box;
}

// A null pet, or one without a record, leaves the widgets as they were.
void BoxUIInfoPet::UpdateInfo(Pet* mPet) {
    pet = mPet;
    if (pet == nullptr || pet->dataMyCollection == nullptr) return;
    dataMyCollection = pet->dataMyCollection;
    monsterData = pet->dataMonster;
    const bool evolved = dataMyCollection->evolve;
    if (imgPet != nullptr && monsterData != nullptr) imgPet->parts = monsterData->GetIconMonster(evolved);
    if (healthBar != nullptr) {
        // OnSpawn must come first: it sets the maximum that UpdateHealth divides by. It also fills
        // the bar, so with maxHp 200 and hpCurrent 50 the bar starts full and slides down to 0.25.
        healthBar->OnSpawn(dataMyCollection->maxHp);
        healthBar->UpdateHealth(dataMyCollection->hpCurrent);
    }
    // These steps read the fields set above, CheckDead through pet and CheckEvolve through
    // dataMyCollection, so they come last.
    CheckDead();
    SetBorderPet(dataMyCollection->rareUp, evolved);
    CheckEvolve();
}

// Health of exactly 0 counts as beaten, while a box with no pet or record does not. The result is
// also kept in deadShown, so DeadShown answers even when deadX is unset.
void BoxUIInfoPet::CheckDead() {
    const bool dead = pet != nullptr && pet->dataMyCollection != nullptr && pet->dataMyCollection->hpCurrent <= 0.0f;
    if (deadX != nullptr) deadX->SetActive(dead);
    deadShown = dead;
}

// The index is stored before the widgets are looked at, so Border is right without a HUD. A colour
// list too short for the index leaves the outline unchanged: with three colours, evolved but not
// rare gives 3 and is skipped.
void BoxUIInfoPet::SetBorderPet(bool rare, bool evolve) {
    border = BorderIndex(rare, evolve);
    UIGamePlay* hud = UIManager::ins != nullptr ? UIManager::ins->gamePlay : nullptr;
    if (hud == nullptr || imgBorder == nullptr || static_cast<size_t>(border) >= hud->borderBoxPet.size()) return;
    imgBorder->outlineColor = hud->borderBoxPet[static_cast<size_t>(border)];
}

// Without a TutorialController, the record is asked with `allowed` false. The answer is worked out
// afresh on each call.
bool BoxUIInfoPet::CanEvolve() const {
    const bool allowed = TutorialController::ins != nullptr && TutorialController::ins->CanShowEvolve();
    return dataMyCollection != nullptr && dataMyCollection->CanEvolve(allowed);
}

// The marker is a snapshot from the last call, which is why Evolve asks CanEvolve again and does
// not rely on evolveShown.
void BoxUIInfoPet::CheckEvolve() {
    evolveShown = CanEvolve();
    if (imgEvolve != nullptr) imgEvolve->SetActive(evolveShown);
}

void BoxUIInfoPet::CheckTutorial() {
    TutorialController* tutorial = TutorialController::ins;
    if (tutorial == nullptr || tutorial->skipTutorial || tutorial->completeEvolve || !CanEvolve()) return;
    // Not before play is first shown: the tutorial then checks the boxes itself.
    if (tutorial->firstLoads == 0) return;
    // Already up on some box: a second pet that can evolve waits its turn.
    if (tutorial->evolve.state == TutorialNode::State::Start && tutorial->evolve.tuEvolve != nullptr &&
        tutorial->evolve.tuEvolve->GetNode().ActiveSelf()) {
        return;
    }
    // The overlay is given its box before the step starts, so that it does not start with an
    // earlier box or none.
    if (tutorial->evolve.tuEvolve != nullptr) tutorial->evolve.tuEvolve->SetBoxEvolve(*this);
    tutorial->evolve.Start();
}

void BoxUIInfoPet::Active(bool value) { GetNode().SetActive(value); }

void BoxUIInfoPet::Evolve() {
    // An evolved pet, or one the tutorial does not let evolve yet, gets nothing.
    if (!CanEvolve()) return;
    if (PopupManager::ins != nullptr && PopupManager::ins->evolve != nullptr) {
        // The popup receives the slot number, not the pet, so indexSquad has to be the slot of the
        // pet on show.
        PopupManager::ins->evolve->ShowEvolve(indexSquad);
    }
}

bool BoxUIInfoPet::DeadShown() const { return deadShown; }
bool BoxUIInfoPet::EvolveShown() const { return evolveShown; }

}  // namespace game
