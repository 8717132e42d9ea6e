/*
 * Hatches an egg on screen and passes the new monster on. Showing the popup starts three things
 * together: the shrinking glow, the shaking eggs and the IeHatch routine that waits as long as the
 * glow shrinks. When the wait ends, the routine reads the monster id from the HUD's egg timer,
 * puts the monster on the preview stage and gives it to the taming popup or, failing that, to a
 * listener. ActiveEgg selects the model to be seen and is separate from the timing.
 */
#include "activities/PopEggOpen.h"

#include "activities/EggLooks.h"
#include "activities/EggTimer.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/PopTame.h"
#include "ui/PopupManager.h"
#include "ui/TypeView3D.h"
#include "ui/UIGamePlay.h"
#include "ui/ScreenLayout.h"
#include "ui/UIManager.h"

#include <string>

namespace game {

namespace {

using platform::Color;
using platform::Node;
namespace ui = platform::ui;

constexpr int SortOrder = 3;  // with the other popups, over every screen

}  // namespace

PopEggOpen& PopEggOpen::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("PopEggOpen", parent);
    root->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    auto& popup = root->AddComponent<PopEggOpen>();

    // Nothing behind can be tapped while the egg hatches.
    ScreenLayout::Backdrop(scene, root, "Backdrop", Color::Rgb(0x0b0d14, 0.8f));

    Node* title = scene.CreateNode("Title", root);
    auto& titleRect = title->AddComponent<ui::RectTransform>();
    titleRect.sizeDelta = {900, 160};
    titleRect.SetAnchoredPosition({0, 520});
    auto& titleText = title->AddComponent<ui::Text>("Your egg is hatching...");
    titleText.fontSize = 72;
    titleText.bold = true;
    titleText.color = Color::Rgb(0xfff3d6);
    titleText.outlineWidth = 4;

    popup.magicCharge = scene.CreateNode("magicCharge", root);
    popup.magicCharge->AddComponent<ui::RectTransform>().sizeDelta = {640, 640};
    auto& glow = popup.magicCharge->AddComponent<ui::Image>();
    glow.color = Color::Rgb(0xffd166, 0.18f);
    // Half of the 640 side, which makes the square image a circle.
    glow.cornerRadius = 320;
    glow.outlineWidth = 14;
    glow.outlineColor = Color::Rgb(0xffe8a3, 0.8f);

    for (int i = 0; i < EggLooks::Count; ++i) {
        Node* model = scene.CreateNode("Egg " + std::to_string(i), root);
        model->AddComponent<ui::RectTransform>().sizeDelta = {480, 480};
        auto& view = model->AddComponent<ui::ModelView>();
        view.parts = EggLooks::Shell(i);
        view.rotation = {10, 0, 0};
        // Pushed in id order, so an index in eggActive is the egg id that ActiveEgg compares with.
        popup.eggActive.push_back(model);
    }

    root->SetActive(false);
    return popup;
}

void PopEggOpen::ActiveEgg(int id) {
    // An id outside the list, such as -1, matches no model and hides them all.
    for (size_t i = 0; i < eggActive.size(); ++i) eggActive[i]->SetActive(static_cast<int>(i) == id);
}

void PopEggOpen::RestartMagicCharge() {
    if (magicCharge == nullptr) return;
    auto& tweens = GetScene().GetTweens();
    tweens.KillTarget(magicCharge);
    magicCharge->SetLocalScale({1.6f, 1.6f, 1});
    // Lasts exactly as long as the wait in IeHatch, so the glow closes in when the monster is due.
    // On its 640 side it shrinks from 1024 to 352.
    tweens.Scale(magicCharge, {0.55f, 0.55f, 1}, SecondsToHatch).SetEase(platform::Ease::InQuad);
    // The egg shakes harder as the glow closes in.
    for (Node* model : eggActive) {
        auto* view = model->GetComponent<ui::ModelView>();
        // The view, not the node, is the target of the shake, so this kill and the one in
        // ActiveShow must both name the view.
        tweens.KillTarget(view);
        view->rotation.z = -8;
        tweens.Float(-8.0f, 8.0f, 0.12f, [view](float z) { view->rotation.z = z; }).SetLoops(-1, true).SetTarget(view);
    }
}

void PopEggOpen::ActiveShow(bool value) {
    ControlUI::ActiveShow(value);
    if (!value) {
        auto& tweens = GetScene().GetTweens();
        // The shakes loop until killed, so hiding has to end them; the glow's tween runs out by
        // itself.
        for (Node* model : eggActive) tweens.KillTarget(model->GetComponent<ui::ModelView>());
        return;
    }
    RestartMagicCharge();
    // Shown again while hatching: one hatch, timed from now.
    StopRoutine(hatch);
    hatch = StartRoutine(IeHatch());
}

platform::Routine PopEggOpen::IeHatch() {
    co_await platform::Wait(SecondsToHatch);
    GameManager* gm = GameManager::ins;
    const EggTimer* timer = UIManager::ins != nullptr && UIManager::ins->gamePlay != nullptr
                                ? UIManager::ins->gamePlay->eggTimer
                                : nullptr;
    MonsterData* monster = nullptr;
    // The id is optional and its list may be empty; the first entry is the one that hatches.
    if (gm != nullptr && timer != nullptr && timer->eggData.idMonster && !timer->eggData.idMonster->empty()) {
        const int id = timer->eggData.idMonster->front();
        // With 10 monsters in the catalogue, ids 0 to 9 pass, while 10 or -1 leave monster null.
        if (id >= 0 && static_cast<size_t>(id) < gm->monsterDatas.size()) monster = &gm->monsterDatas[static_cast<size_t>(id)];
    }
    // The hatched monster stands on the preview stage the new-monster popup shows.
    if (monster != nullptr && GameController::ins != nullptr) {
        GameController::ins->SpawnMonster3DView(*monster, TypeView3D::Tame, false);
    }
    PopupManager* popups = PopupManager::ins;
    // A non-null monster implies a non-null gm, which is why the second branch uses gm untested.
    // With no monster to present, the last branch closes the popups, so the player isn't left
    // behind the backdrop.
    if (monster != nullptr && popups != nullptr && popups->tame != nullptr) {
        popups->tame->ShowTame(*monster, true);
    } else if (monster != nullptr && gm->onShowTame) {
        gm->onShowTame(*monster, true);
    } else if (popups != nullptr) {
        popups->HideAll();
    }
}

}  // namespace game
