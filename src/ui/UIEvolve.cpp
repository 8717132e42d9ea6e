/*
 * Plays a monster's evolution on a full screen, for a pet of the squad or for a monster with no
 * squad slot. Either ShowUIEvolve checks its input, opens the screen and calls Begin, which stores
 * the monster and its record and shows the first form; IeEvolve then runs the timed stages and
 * ends by showing one of two OK buttons. The squad path closes through Hide, which respawns the
 * slot's pet, the other through HideOnEvolveTame, which frees the player. The squad index set at
 * the start is read again in the last stage and in Hide.
 */
#include "ui/UIEvolve.h"

#include "audio/AudioManager.h"
#include "audio/NameSound.h"
#include "battle/Pet.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "data/DataMyCollection.h"
#include "data/MonsterData.h"
#include "data/MySquad.h"
#include "platform/math/Quaternion.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "ui/ScreenLayout.h"
#include "ui/Monster3DView.h"
#include "ui/TypeView3D.h"
#include "ui/UIManager.h"

namespace game {

namespace {

namespace L = ScreenLayout;
namespace ui = platform::ui;
using platform::Color;
using platform::Node;
using platform::Vector3;

// Over the HUD (0), the joystick's canvas (0) and the coin counter (1).
constexpr int SortOrder = 2;
// Each ray is a bar through the centre, so 12 bars show 24 spokes. The count is even so that the
// two colours keep alternating where the last bar meets the other end of the first.
constexpr int RayCount = 12;

void PlaySound(const std::string& name) {
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayOther(name);
}

void ShowPlay() {
    if (UIManager::ins != nullptr) UIManager::ins->ShowUI(MenuUI::GamePlay);
}

// Writing the state first leaves a tutorial state too.
void FreeGame() {
    if (GameController* gc = GameController::ins) {
        gc->gameState = GameState::None;
        gc->SetGameState(GameState::None);
    }
}

}  // namespace

UIEvolve& UIEvolve::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("Evolve", parent);
    root->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    auto& screen = root->AddComponent<UIEvolve>();
    UIEvolve* self = &screen;

    L::Backdrop(scene, root, "Backdrop", Color::Rgb(0x1a1030));

    ui::Text& heading = L::Label(scene, root, "Title", "Evolved!", 110);
    L::At(&heading.GetNode(), {0.5f, 0.5f}, {1000, 160}, {0, 640});
    heading.bold = true;
    heading.color = Color::Rgb(0xffe066);
    heading.outlineWidth = 5;
    heading.outlineColor = Color::Rgb(0x6a1fb0);
    screen.title = &heading.GetNode();

    // The glow: rays fanning out from behind the monster, turning slowly.
    Node* glow = scene.CreateNode("Pa", root);
    L::At(glow, {0.5f, 0.5f}, {10, 10}, {0, 60});
    for (int i = 0; i < RayCount; ++i) {
        Node* ray = scene.CreateNode("Ray", glow);
        L::At(ray, {0.5f, 0.5f}, {70, 1300});
        // Half a turn is enough, since a bar reaches out on both sides: the step is 180 / 12 = 15
        // degrees, from 0 for the first to 165 for the last.
        ray->SetLocalRotation(platform::Quaternion::Euler({0, 0, 180.0f * static_cast<float>(i) / RayCount}));
        auto& image = ray->AddComponent<ui::Image>();
        image.color = i % 2 == 0 ? Color::Rgb(0xc77dff, 0.35f) : Color::Rgb(0xffe066, 0.28f);
        image.cornerRadius = 35;
        image.raycastTarget = false;
        screen.rays.push_back(ray);
    }
    ui::Image& halo = L::Panel(scene, glow, "Halo", Color::Rgb(0xe0b0ff, 0.45f), 360);
    L::At(&halo.GetNode(), {0.5f, 0.5f}, {720, 720});
    halo.raycastTarget = false;
    screen.pa = glow;
    glow->SetActive(false);

    // The monster is drawn from the preview stage inside this frame.
    Node* frame = scene.CreateNode("ImgMonster", root);
    L::At(frame, {0.5f, 0.5f}, {760, 760}, {0, 60});
    screen.imgMonster = frame;
    Node* model = scene.CreateNode("Model3D", frame);
    L::Stretched(model);
    screen.modelView = &model->AddComponent<ui::ModelView>();
    screen.modelView->rotation = {10, 0, 0};
    // The preview stage is connected only here, so the game controller has to exist before the
    // screen is built; otherwise the view is left without a source.
    if (GameController::ins != nullptr) screen.modelView->source = platform::NodeRef(GameController::ins->View3DStage());

    ui::Text& name = L::Label(scene, root, "TxtName", "", 80);
    L::At(&name.GetNode(), {0.5f, 0.5f}, {1000, 120}, {0, -420});
    name.bold = true;
    name.outlineWidth = 4;
    screen.txtName = &name;

    ui::Button& ok = L::TextButton(scene, root, "BtnOk", "OK", Color::Rgb(0x2e9e5b), 64);
    L::At(&ok.GetNode(), {0.5f, 0.5f}, {460, 160}, {0, -640});
    ok.onClick = [self] { self->Hide(); };
    screen.btnOk = &ok.GetNode();
    // Lies exactly over the first button. Begin hides both and IeEvolve shows only the one that
    // suits the way the screen was opened.
    ui::Button& ok2 = L::TextButton(scene, root, "BtnOk2", "OK", Color::Rgb(0x2e9e5b), 64);
    L::At(&ok2.GetNode(), {0.5f, 0.5f}, {460, 160}, {0, -640});
    ok2.onClick = [self] { self->HideOnEvolveTame(); };
    screen.btnOk2 = &ok2.GetNode();

    root->SetActive(false);
    return screen;
}

void UIEvolve::ShowUIEvolve(Pet* petEvolve, int indexSquad) {
    GameManager* gm = GameManager::ins;
    if (petEvolve == nullptr || petEvolve->dataMyCollection == nullptr || gm == nullptr) return;
    const int id = petEvolve->dataMyCollection->idMonster;
    // The checks come before ShowUI, so a request that cannot be played leaves the screen closed.
    // The squad index is not checked here but where it is used.
    if (id < 0 || static_cast<size_t>(id) >= gm->monsterDatas.size()) return;
    ShowUI();
    PlaySound(NameSound::Evolve);
    petEvo = petEvolve;
    indexS = indexSquad;
    Begin(gm->monsterDatas[static_cast<size_t>(id)], *petEvolve->dataMyCollection);
    StartRoutine(IeEvolve(true));
}

void UIEvolve::ShowUIEvolve(MonsterData& monsterData) {
    GameManager* gm = GameManager::ins;
    // The monster's id is also its index in the collection, so it has to lie within that list.
    if (gm == nullptr || monsterData.idMonster < 0 ||
        static_cast<size_t>(monsterData.idMonster) >= gm->myCollectionDatas.size()) {
        return;
    }
    ShowUI();
    PlaySound(NameSound::Evolve);
    petEvo = nullptr;
    // There is no squad slot on this path; -1 fails the range checks, so an index from an earlier
    // evolution cannot be used again.
    indexS = -1;
    Begin(monsterData, gm->myCollectionDatas[static_cast<size_t>(monsterData.idMonster)]);
    StartRoutine(IeEvolve(false));
}

void UIEvolve::Begin(MonsterData& monster, DataMyCollection& record) {
    // Only addresses are kept, and the routine uses them seconds later, so the lists holding the
    // monster and the record must not be resized while it runs.
    monsterCurrent = &monster;
    dataMyCollection = &record;
    SpawnView(false, TypeView3D::Evolve);
    // The record evolves now, not when the second form appears. What is displayed follows the
    // explicit flags instead: false here for the model and name, true in stage 3.
    if (GameManager::ins != nullptr) GameManager::ins->EvolvePet(record);
    if (txtName != nullptr) txtName->text = monster.GetName(false);
    if (btnOk != nullptr) btnOk->SetActive(false);
    if (btnOk2 != nullptr) btnOk2->SetActive(false);
    if (title != nullptr) title->SetActive(false);
    // 0 means prepared but not started; IeEvolve counts from 1 to 4.
    stage = 0;
}

void UIEvolve::SpawnView(bool evolve, TypeView3D typeView3D) {
    // Cleared first, so that a spawn that fails leaves null and not the view of the previous form.
    monster3DView = nullptr;
    if (GameController::ins == nullptr || monsterCurrent == nullptr) return;
    Node* node = GameController::ins->SpawnMonster3DView(*monsterCurrent, typeView3D, evolve);
    if (node != nullptr) monster3DView = node->GetComponent<Monster3DView>();
}

void UIEvolve::Glow(bool on) {
    if (pa == nullptr) return;
    auto& tweens = GetScene().GetTweens();
    // Stops the tweens of an earlier glow before the node is hidden or reset; they would otherwise
    // go on changing its scale and turn. SetTarget below ties the new ones to the same node for
    // this purpose.
    tweens.KillTarget(pa);
    pa->SetActive(on);
    if (!on) return;
    // Restarted from the same turn every time, so each evolution looks alike.
    pa->SetLocalRotation(platform::Quaternion{});
    pa->SetLocalScale({0.6f, 0.6f, 1.0f});
    tweens.Scale(pa, {1.15f, 1.15f, 1.0f}, BuildUpSeconds + ShrinkSeconds).SetTarget(pa);
    // The turn takes as long as the two waits in IeEvolve before it calls Glow(false), so the rays
    // keep moving until they vanish.
    tweens.LocalRotate(pa, platform::Quaternion::Euler({0, 0, 90}), BuildUpSeconds + HiddenSeconds)
        .SetEase(platform::Ease::Linear)
        .SetTarget(pa);
}

// Runs up to each co_await and goes on when the wait is over. The squad flag matters only in the
// last stage, where it picks whose strength is recalculated and which button appears.
platform::Routine UIEvolve::IeEvolve(bool squad) {
    auto& tweens = GetScene().GetTweens();
    // 1. The first form turns in the glow.
    stage = 1;
    if (imgMonster != nullptr) {
        // An earlier run may have left the frame shrunk or still moving, so it is stopped and put
        // back to full size.
        tweens.KillTarget(imgMonster);
        imgMonster->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    Glow(true);
    // A view of the Evolve type turns only while this is set.
    if (monster3DView != nullptr) monster3DView->canRotate = true;
    co_await platform::Wait(BuildUpSeconds);

    // 2. It shrinks away.
    stage = 2;
    if (imgMonster != nullptr) tweens.Scale(imgMonster, {0.0f, 0.0f, 1.0f}, ShrinkSeconds).SetTarget(imgMonster);
    // This wait starts together with the shrinking, so it includes it. It must not be shorter than
    // ShrinkSeconds, or the burst below would start while the frame is still being shrunk.
    co_await platform::Wait(HiddenSeconds);

    // 3. The second form bursts out, standing still.
    stage = 3;
    Glow(false);
    // The model is exchanged while the frame is at size zero, so the change itself is not seen.
    // The frame then overshoots to 1.2 and returns to 1.0 in stage 4.
    SpawnView(true, TypeView3D::Tame);
    if (imgMonster != nullptr) tweens.Scale(imgMonster, {1.2f, 1.2f, 1.0f}, BurstSeconds).SetTarget(imgMonster);
    PlaySound(NameSound::ExplosionEvolution);
    if (txtName != nullptr && monsterCurrent != nullptr) {
        txtName->text = monsterCurrent->GetName(true);
        txtName->GetNode().SetActive(true);
    }
    if (title != nullptr) title->SetActive(true);
    co_await platform::Wait(BurstSeconds);

    // 4. It settles, with its new strength.
    stage = 4;
    if (imgMonster != nullptr) tweens.Scale(imgMonster, {1.0f, 1.0f, 1.0f}, SettleSeconds).SetTarget(imgMonster);
    if (squad) {
        // The slot's pet as it is now: the one shown when the screen opened.
        GameManager* gm = GameManager::ins;
        Pet* pet = nullptr;
        if (gm != nullptr && indexS >= 0 && static_cast<size_t>(indexS) < gm->squadPetUse.size()) {
            // An empty slot, or one whose occupant is not a Pet, gives null here, as does an index
            // out of range; the strength is then recalculated on the record itself.
            pet = dynamic_cast<Pet*>(gm->squadPetUse[static_cast<size_t>(indexS)].monster);
        }
        if (pet != nullptr) {
            pet->CalculatePower();
        } else if (dataMyCollection != nullptr) {
            dataMyCollection->CalculatorPower();
        }
        if (btnOk != nullptr) btnOk->SetActive(true);
    } else {
        // No squad pet is involved, so the record is recalculated and revived directly.
        if (dataMyCollection != nullptr) {
            dataMyCollection->CalculatorPower();
            dataMyCollection->Revive();
        }
        if (btnOk2 != nullptr) btnOk2->SetActive(true);
    }
}

// Ends the squad path: the play screen returns first, then the slot's pet is replaced, then the
// game state is cleared. An index that no longer fits the squad skips only the replacement.
void UIEvolve::Hide() {
    ShowPlay();
    GameManager* gm = GameManager::ins;
    if (gm != nullptr && GameController::ins != nullptr && indexS >= 0 &&
        static_cast<size_t>(indexS) < gm->squadPetUse.size()) {
        GameController::ins->SpawnPetReplace(gm->squadPetUse[static_cast<size_t>(indexS)]);
    }
    FreeGame();
}

// Ends the path without a slot: no pet is respawned, and the player is set to FreeTime after the
// game state has been cleared.
void UIEvolve::HideOnEvolveTame() {
    ShowPlay();
    FreeGame();
    if (GameController::ins != nullptr && GameController::ins->player != nullptr) {
        GameController::ins->player->SetStatus(PlayerStatus::FreeTime);
    }
}

}  // namespace game
