/*
 * Builds the evolve popup in code and runs it for one squad slot at a time. ShowEvolve checks the
 * slot and its collection record, opens the popup and has SetInfo fill in the numbers and both
 * forms. SetInfo also stores the slot in infoPet, which Record later uses to find the pet again
 * when the confirm is pressed and when the video ends. An earned video hides the popup, marks the
 * record evolved and hands over to the evolution screen; the close button just hides it and ends a
 * tutorial hold.
 */
#include "ui/PopEvolve.h"

#include "audio/AudioManager.h"
#include "battle/Pet.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "data/DataMyCollection.h"
#include "data/MonsterData.h"
#include "data/MySquad.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ManagerAds.h"
#include "tutorial/TutorialController.h"
#include "ui/ScreenLayout.h"
#include "ui/PopupManager.h"
#include "ui/UIEvolve.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

namespace L = ScreenLayout;
namespace ui = platform::ui;
using platform::Color;
using platform::Node;
using platform::Vector2;

// Over every screen.
constexpr int SortOrder = 6;

// Without a tutorial controller the answer is no, and CanEvolve receives that answer as its
// argument.
bool TutorialAllowsEvolve() { return TutorialController::ins != nullptr && TutorialController::ins->CanShowEvolve(); }

// The cast drops the fraction instead of rounding, so 59.9 is shown as 59.
std::string Whole(float value) { return std::to_string(static_cast<int>(value)); }

// How far a look reaches from the middle of its parts, as a model view measures it
// to fit the look to its rectangle.
float Reach(const platform::ModelParts& parts) {
    // With no parts the bounds below would keep their inverted starting values and give an
    // enormous reach, so an empty look counts as 0.
    if (parts.empty()) return 0.0f;
    platform::Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const platform::ModelPart& p : parts) {
        // A part counts as a cube of its longest side, which leaves its rotation out of the sum. A
        // part of 1 by 4 by 2 reaches 2 each way; alone, its box has a diagonal of about 6.93 and
        // the result is about 3.46.
        const float r = std::max({p.size.x, p.size.y, p.size.z}) * 0.5f;
        lo = {std::min(lo.x, p.position.x - r), std::min(lo.y, p.position.y - r), std::min(lo.z, p.position.z - r)};
        hi = {std::max(hi.x, p.position.x + r), std::max(hi.y, p.position.y + r), std::max(hi.z, p.position.z + r)};
    }
    return (hi - lo).Magnitude() * 0.5f;
}

// One form's column: its model and its health and attack below.
ui::ModelView& FormColumn(platform::Scene& scene, Node* parent, const char* name, float x, ui::Text*& heart,
                          ui::Text*& attack) {
    // The two texts come back through the reference parameters, so the caller passes the popup's
    // own fields and SetInfo can write to them later. Offsets inside the column count from the
    // column's top, not the panel's.
    Node* column = scene.CreateNode(name, parent);
    L::FromTop(column, {360, 520}, 250, x);
    ui::Image& frame = L::Panel(scene, column, "Frame", Color::Rgb(0x3b4a6b), 40);
    L::FromTop(&frame.GetNode(), {340, 340}, 0);
    Node* icon = scene.CreateNode("Icon", &frame.GetNode());
    L::Stretched(icon, 16);
    auto& view = icon->AddComponent<ui::ModelView>();
    ui::Text& hp = L::Label(scene, column, "Heart", "0", 48);
    L::FromTop(&hp.GetNode(), {340, 70}, 360);
    hp.bold = true;
    hp.color = Color::Rgb(0xff6b6b);
    ui::Text& atk = L::Label(scene, column, "Attack", "0", 48);
    L::FromTop(&atk.GetNode(), {340, 70}, 435);
    atk.bold = true;
    atk.color = Color::Rgb(0xffb347);
    heart = &hp;
    attack = &atk;
    return view;
}

}  // namespace

PopEvolve& PopEvolve::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("PopEvolve", parent);
    root->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    auto& popup = root->AddComponent<PopEvolve>();
    // The button handlers below keep this pointer and run long after Create has returned, so the
    // popup must outlive its buttons; they sit under the same root node.
    PopEvolve* self = &popup;

    L::Backdrop(scene, root, "Backdrop", Color::Rgb(0x000000, 0.6f));

    ui::Image& panel = L::Panel(scene, root, "Bg", Color::Rgb(0x232838), 56);
    L::At(&panel.GetNode(), {0.5f, 0.5f}, {940, 1180}, {0, 40});
    panel.outlineWidth = 6;
    panel.outlineColor = Color::Rgb(0x9b4dd9);
    popup.bg = &panel.GetNode();
    Node* bg = popup.bg;

    ui::Text& title = L::Label(scene, bg, "Title", "Evolve", 72);
    L::FromTop(&title.GetNode(), {800, 110}, 40);
    title.bold = true;
    title.color = Color::Rgb(0xe3c8ff);
    title.outlineWidth = 3;

    // Starts in the normal colour; SetInfo recolours this same image for each record.
    ui::Image& starBack = L::Panel(scene, bg, "StarRare", popup.star[0], 45);
    L::FromTop(&starBack.GetNode(), {90, 90}, 150, -120);
    popup.starRare = &starBack;
    ui::Text& starGlyph = L::Label(scene, &starBack.GetNode(), "Star", "\u2605", 64);
    L::Stretched(&starGlyph.GetNode());
    starGlyph.color = Color::Rgb(0x232838);
    ui::Text& level = L::Label(scene, bg, "TextLevel", "Lv. 1", 56);
    L::FromTop(&level.GetNode(), {260, 90}, 150, 60);
    level.bold = true;
    popup.textLevel = &level;

    // Columns 360 wide centred at -215 and 215 leave 70 units between them for the arrow and the
    // HP and ATK labels.
    popup.normal = &FormColumn(scene, bg, "Normal", -215, popup.heartNormal, popup.attackNormal);
    popup.evolve = &FormColumn(scene, bg, "Evolved", 215, popup.heartEvolve, popup.attackEvole);
    ui::Text& arrow = L::Label(scene, bg, "Arrow", "\u2192", 90);
    L::FromTop(&arrow.GetNode(), {120, 120}, 360);
    arrow.bold = true;
    arrow.color = Color::Rgb(0xe3c8ff);
    // Lined up with the columns by hand: a column starts at 250 and its health text at 360 within
    // it, so that row spans 610 to 680 and this 60-high label sits at 615. The attack label
    // follows the same sum. Moving the columns means moving both labels.
    ui::Text& hpLabel = L::Label(scene, bg, "HeartLabel", "HP", 34);
    L::FromTop(&hpLabel.GetNode(), {120, 60}, 615);
    hpLabel.color = Color::Rgb(0x9aa3b8);
    ui::Text& atkLabel = L::Label(scene, bg, "AttackLabel", "ATK", 34);
    L::FromTop(&atkLabel.GetNode(), {120, 60}, 690);
    atkLabel.color = Color::Rgb(0x9aa3b8);

    ui::Button& confirm = L::TextButton(scene, bg, "BtnEvolveVideo", "Evolve (watch a video)", Color::Rgb(0x9b4dd9), 48);
    L::FromTop(&confirm.GetNode(), {700, 150}, 820);
    confirm.onClick = [self] { self->Evolve(); };
    ui::Button& close = L::TextButton(scene, bg, "BtnClose", "Not now", Color::Rgb(0x5b6070), 44);
    L::FromTop(&close.GetNode(), {420, 120}, 1000);
    close.onClick = [self] {
        if (AudioManager::instance != nullptr) AudioManager::instance->Click();
        self->Hide();
        // Opened by the evolve tutorial, the popup holds the game in Tutorial;
        // closing it without evolving must give the hero back his joystick.
        GameController* gc = GameController::ins;
        // A popup opened in another state leaves that state as it is.
        if (gc != nullptr && gc->gameState == GameState::Tutorial) {
            gc->gameState = GameState::None;
            gc->SetGameState(GameState::None);
        }
    };

    root->SetActive(false);
    return popup;
}

// Every check comes before the click sound and the opening, so a false return has changed nothing.
// The slot's idPet is used as an index into the collection records, hence the range test on it as
// well as on the slot.
bool PopEvolve::ShowEvolve(int indexSquad, bool tutorialPreview) {
    GameManager* gm = GameManager::ins;
    if (gm == nullptr || indexSquad < 0 || static_cast<size_t>(indexSquad) >= gm->squadPetUse.size()) return false;
    const MySquad& slot = gm->squadPetUse[static_cast<size_t>(indexSquad)];
    if (!slot.unlock || slot.idPet < 0 || static_cast<size_t>(slot.idPet) >= gm->myCollectionDatas.size()) return false;
    const DataMyCollection& record = gm->myCollectionDatas[static_cast<size_t>(slot.idPet)];
    // An evolved pet, or one the tutorial does not let evolve yet, opens nothing.
    if (!record.CanEvolve(TutorialAllowsEvolve())) return false;
    if (AudioManager::instance != nullptr) AudioManager::instance->Click();
    if (PopupManager::ins != nullptr) {
        PopupManager::ins->ShowPopup(MenuPopup::Evolve);
    } else {
        // Without a popup manager the popup shows itself, with the same opening animation.
        ActiveShow(true);
    }
    SetInfo(record, indexSquad, tutorialPreview);
    return true;
}

void PopEvolve::SetInfo(const DataMyCollection& record, int indexSquad, bool tutorialPreview) {
    GameManager* gm = GameManager::ins;
    if (textLevel != nullptr) textLevel->text = "Lv. " + std::to_string(record.levelMonster + 1);
    // An id outside the species list leaves the models as they were; the level, health and attack
    // are still filled in from the record.
    if (gm != nullptr && record.idMonster >= 0 && static_cast<size_t>(record.idMonster) < gm->monsterDatas.size()) {
        const MonsterData& species = gm->monsterDatas[static_cast<size_t>(record.idMonster)];
        const platform::ModelParts& first = species.GetLook(false);
        const platform::ModelParts& second = species.GetLook(true);
        // Each frame fits its look to itself, which drew a form and its bigger
        // evolution the same size and the two could hardly be told apart: the
        // smaller form is drawn at its share of the bigger one.
        const float before = Reach(first), after = Reach(second), most = std::max(before, after);
        if (normal != nullptr) {
            normal->parts = first;
            normal->zoom = most > 0.0f ? before / most : 1.0f;
        }
        if (evolve != nullptr) {
            evolve->parts = second;
            evolve->zoom = most > 0.0f ? after / most : 1.0f;
        }
    }
    if (heartNormal != nullptr) heartNormal->text = Whole(record.maxHp);
    if (attackNormal != nullptr) attackNormal->text = Whole(record.atkCurrent);
    // Only a glimpse: the real numbers after evolving come from the power formula.
    const float factor = static_cast<float>(tutorialPreview ? record.levelMonster + 1 : record.levelMonster);
    const float hp = record.maxHp + record.maxHp * 0.1f * factor;
    const float atk = record.atkCurrent + record.atkCurrent * 0.1f * factor;
    if (heartEvolve != nullptr) heartEvolve->text = Whole(hp);
    if (attackEvole != nullptr) attackEvole->text = Whole(atk);
    // Record and Evolve work from this slot, so it must be set before the confirm can be pressed
    // for a new pet.
    infoPet = indexSquad;
    if (starRare != nullptr) starRare->color = star[record.rareUp ? 1 : 0];
}

void PopEvolve::ActiveShow(bool value) {
    ControlUI::ActiveShow(value);
    if (!value || bg == nullptr) return;
    auto& tweens = GetScene().GetTweens();
    // A pop still running from an earlier show would fight the new one over the panel's scale. The
    // new sequence is given the same target below so that this call can find it next time.
    tweens.KillTarget(bg);
    bg->SetLocalScale({0.0f, 0.0f, 1.0f});
    platform::Tween& pop = tweens.Sequence();
    pop.SetTarget(bg);
    // Overshoots to 1.2 in 0.3 s, then settles to 1 in 0.1 s. Depth stays at 1 throughout.
    pop.Append(platform::MakeScale(bg, {1.2f, 1.2f, 1.0f}, PopSeconds));
    pop.Append(platform::MakeScale(bg, {1.0f, 1.0f, 1.0f}, SettleSeconds));
}

// Looks the pet up afresh through the slot on each call instead of keeping a pointer from when the
// popup opened. The result is null when the slot is out of range, holds no monster, or holds one
// that is not a Pet.
DataMyCollection* PopEvolve::Record() const {
    GameManager* gm = GameManager::ins;
    if (gm == nullptr || infoPet < 0 || static_cast<size_t>(infoPet) >= gm->squadPetUse.size()) return nullptr;
    auto* pet = dynamic_cast<Pet*>(gm->squadPetUse[static_cast<size_t>(infoPet)].monster);
    return pet != nullptr ? pet->dataMyCollection : nullptr;
}

void PopEvolve::Evolve() {
    DataMyCollection* record = Record();
    // Asked again at the press, since the record or the tutorial may have changed since the popup
    // opened.
    if (record == nullptr || !record->CanEvolve(TutorialAllowsEvolve())) return;
    PopEvolve* self = this;
    const int slot = infoPet;
    ManagerAds::Rewarded([self, slot](bool earned) {
        // A video closed early, or none to show, leaves the popup open and nothing evolved.
        if (!earned) return;
        // Time has passed while the video played, so the record is looked up again; if the pet has
        // gone, nothing evolves.
        DataMyCollection* data = self->Record();
        GameManager* gm = GameManager::ins;
        if (data == nullptr || gm == nullptr) return;
        auto* pet = dynamic_cast<Pet*>(gm->squadPetUse[static_cast<size_t>(slot)].monster);
        self->Hide();
        if (AudioManager::instance != nullptr) AudioManager::instance->Click();
        // Set before the evolution screen opens, so the record already counts as evolved while
        // that screen runs.
        data->evolve = true;
        if (UIManager::ins != nullptr && UIManager::ins->evolve != nullptr) UIManager::ins->evolve->ShowUIEvolve(pet, slot);
        if (GameController::ins != nullptr) GameController::ins->SetGameState(GameState::UIShow);
    });
}

// Switches the node off directly and leaves the game state alone; the close button and Evolve each
// set the state they need afterwards.
void PopEvolve::Hide() {
    GetNode().SetActive(false);
    // The manager must not think it is still up.
    if (PopupManager::ins != nullptr && PopupManager::ins->current == MenuPopup::Evolve) {
        // Cleared just when this popup is the current one, so another popup's entry is not wiped.
        PopupManager::ins->current = MenuPopup::None;
    }
}

}  // namespace game
