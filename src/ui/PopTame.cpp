/*
 * Shows a newly won monster and lets the player choose where it goes. ShowTame stores the species
 * in monsterTame, which the button handlers then act on, and picks the buttons: a first catch in
 * the tutorial gets a single fixed path, later ones get all three choices. Joining the team fills
 * a free slot or, with none free, opens the inventory with the monster picked for a swap. Hide
 * closes the popup and frees the hero, so anything that sets a new screen or state has to come
 * after it.
 */
#include "ui/PopTame.h"

#include "core/GameController.h"
#include "core/GameManager.h"
#include "data/MonsterData.h"
#include "data/MySquad.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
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
#include "tutorial/TutorialController.h"
#include "ui/PopupManager.h"
#include "ui/MyCollection.h"
#include "ui/SelectReplacePet.h"
#include "ui/UIEvolve.h"
#include "ui/UIInventory.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"

#include <string>

namespace game {

namespace {

using platform::Color;
using platform::Node;
using platform::Vector2;
namespace ui = platform::ui;

// Over the HUD, the joystick, the coin counter and the revive screen.
constexpr int SortOrder = 3;
// The row of choices under the name: the designer's -191 below the panel's
// middle, the panel itself standing a little lower on the screen.
constexpr float ButtonsY = -191.0f - 180.0f;
constexpr float StarCount = 14;

using ScreenLayout::Label;
using ScreenLayout::Place;

// Size and position are in canvas units; the click handler is left to the caller, since each
// button is wired to a different method.
ui::Button& ChoiceButton(platform::Scene& scene, Node* parent, const char* name, const char* text, Color color,
                         Vector2 size, Vector2 at) {
    ui::Button& button = ScreenLayout::TextButton(scene, parent, name, text, color, 40, {10, 5});
    Place(&button.GetNode(), size, at);
    return button;
}

void SetState(GameState state) {
    if (GameController::ins != nullptr) GameController::ins->SetGameState(state);
}

}  // namespace

PopTame& PopTame::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("PopTame", parent);
    root->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    auto& popup = root->AddComponent<PopTame>();
    // Captured by the button handlers below, which run long after this function returns.
    PopTame* self = &popup;

    ScreenLayout::Backdrop(scene, root, "Backdrop", Color::Rgb(0x000000, 0.6f));

    auto& panelImage = ScreenLayout::Panel(scene, root, "Panel", Color::Rgb(0x232838), 56);
    Node* panel = &panelImage.GetNode();
    Place(panel, {900, 1260}, {0, 20});
    panelImage.outlineWidth = 6;
    panelImage.outlineColor = Color::Rgb(0xffc629);

    auto& title = Label(scene, panel, "Title", "A new monster!", 70, {820, 120}, {0, 500});
    title.bold = true;
    title.color = Color::Rgb(0xffe066);
    title.outlineWidth = 3;

    // The frame the model stands in; the model itself is drawn from the preview stage.
    popup.imgPet = scene.CreateNode("imgPet", panel);
    Place(popup.imgPet, {560, 560}, {0, 170});
    auto& frame = popup.imgPet->AddComponent<ui::Image>();
    frame.color = Color::Rgb(0x3b4a6b);
    frame.cornerRadius = 280;
    Node* model = scene.CreateNode("Model", popup.imgPet);
    model->AddComponent<ui::RectTransform>().Stretch(30, 30, 30, 30);
    popup.modelPet = &model->AddComponent<ui::ModelView>();
    popup.modelPet->rotation = {10, 0, 0};
    // Linked once, here: the game controller has to exist before the popup is built, or the view
    // is left without its stage.
    if (GameController::ins != nullptr) popup.modelPet->source = platform::NodeRef(GameController::ins->View3DStage());

    popup.txtName = &Label(scene, panel, "txtName", "", 64, {820, 100}, {0, -150});
    popup.txtName->bold = true;
    popup.txtName->outlineWidth = 3;
    popup.txtNote = &Label(scene, panel, "txtNote", "", 40, {820, 60}, {0, -240});
    popup.txtNote->color = Color::Rgb(0xc9cede);
    popup.txtNote->GetNode().SetActive(false);

    // The buttons hang from the popup's root, so a script presses "PopTame/BtnClose".
    Node* row = root;
    // Centres at -155 and 155 with a width of 290 leave a gap of 20 between the two choices.
    // ShowTame places them again at the same spots.
    auto& add = ChoiceButton(scene, row, "BtnAddTeam", "Add to team", Color::Rgb(0x2e9e5b), {290, 140}, {-155, ButtonsY});
    add.onClick = [self] { self->AddToTeam(); };
    popup.rectAddTeam = add.GetNode().GetComponent<ui::RectTransform>();
    auto& send = ChoiceButton(scene, row, "BtnCollection", "To collection", Color::Rgb(0x3d7bd9), {290, 140},
                              {155, ButtonsY});
    send.onClick = [self] { self->SendToCollection(); };
    popup.rectSendCollection = send.GetNode().GetComponent<ui::RectTransform>();
    // Shares the row with the two choices at x 0, where it would overlap both, so ShowTame never
    // shows it together with them.
    auto& close = ChoiceButton(scene, row, "BtnClose", "Great!", Color::Rgb(0x2e9e5b), {290, 140}, {0, ButtonsY});
    close.onClick = [self] { self->Hide(); };
    popup.btnHideFirst = close.GetNode().GetComponent<ui::RectTransform>();
    // Under the two choices, so the name and the picture keep their room.
    auto& evolve = ChoiceButton(scene, row, "BtnEvolve", "Evolve now (video)", Color::Rgb(0x9b4dd9), {600, 100},
                                {0, -525});
    evolve.onClick = [self] { self->Evolve(); };
    popup.btnEvolve = evolve.GetNode().GetComponent<ui::RectTransform>();

    // Stars drifting down over the whole popup; only a hatched egg shows them.
    popup.starFall = scene.CreateNode("starFall", root);
    popup.starFall->AddComponent<ui::RectTransform>().Stretch();
    for (int i = 0; i < static_cast<int>(StarCount); ++i) {
        Node* star = scene.CreateNode("star", popup.starFall);
        auto& rect = star->AddComponent<ui::RectTransform>();
        rect.sizeDelta = {26, 26};
        // Anchored to the top left corner, so a positive y lies above the top edge and falling
        // means y going down.
        rect.SetAnchors({0, 1}, {0, 1});
        auto& image = star->AddComponent<ui::Image>();
        image.color = Color::Rgb(0xfff3a0);
        image.cornerRadius = 13;
        popup.stars.push_back(star);
    }
    popup.starFall->SetActive(false);

    root->SetActive(false);
    return popup;
}

void PopTame::ActiveShow(bool value) {
    ControlUI::ActiveShow(value);
    // The rain is switched off on closing, so it does not carry over to the next show; ShowTame
    // decides on it again.
    if (!value && starFall != nullptr) starFall->SetActive(false);
}

void PopTame::ShowTame(MonsterData& monsterData, bool hasStarFall) {
    // The pointer is kept, not a copy, so the species must stay in place for as long as the popup
    // may use it.
    monsterTame = &monsterData;
    if (txtName != nullptr) txtName->text = monsterData.GetName(false);
    if (PopupManager::ins != nullptr) {
        ShowPopup();
    } else {
        ActiveShow(true);
    }
    if (starFall != nullptr) {
        starFall->SetActive(hasStarFall);
        // Each star starts somewhere over the top edge, at its own pace.
        platform::Random& random = GetRandom();
        for (Node* star : stars) {
            auto* rect = star->GetComponent<ui::RectTransform>();
            // Starting heights from 0 to 900 above the edge spread the arrivals: at 260 units a
            // second the last star can enter about 3.5 s after the first.
            rect->SetAnchoredPosition({random.Range(40.0f, 1040.0f), random.Range(0.0f, 900.0f)});
        }
    }
    if (imgPet != nullptr) {
        // Grows from nothing to 1.2 in 0.2 s and settles to full size in 0.4 s.
        imgPet->SetLocalScale({0, 0, 0});
        platform::Tween& pop = GetScene().GetTweens().Sequence();
        pop.Append(platform::MakeScale(imgPet, {1.2f, 1.2f, 1.2f}, 0.2f));
        pop.Append(platform::MakeScale(imgPet, {1, 1, 1}, 0.4f));
    }

    TutorialController* tutorial = TutorialController::ins;
    // Without a tutorial controller this is false and the player gets the normal choices.
    const bool first = tutorial != nullptr && tutorial->firstSendToCollection;
    // Moves a button just when switching it on, so the x given for a hidden one has no effect.
    auto show = [](ui::RectTransform* rect, bool on, float x) {
        if (rect == nullptr) return;
        rect->GetNode().SetActive(on);
        if (on) rect->SetAnchoredPosition({x, ButtonsY});
    };
    auto note = [this](const char* text) {
        if (txtNote == nullptr) return;
        txtNote->text = text;
        // An empty text switches the whole line off, which is how the normal case clears a note
        // left by a first catch.
        txtNote->GetNode().SetActive(text[0] != '\0');
    };
    if (first) {
        if (btnEvolve != nullptr) btnEvolve->GetNode().SetActive(false);
        show(rectAddTeam, false, 0);
        // Asked before FirstAddToTeam, which uses up the free slot; asking afterwards could give
        // the other answer.
        if (HasSlotEmpty()) {
            show(btnHideFirst, true, 0);
            show(rectSendCollection, false, 0);
            note("It joined your squad!");
            FirstAddToTeam();
        } else {
            show(btnHideFirst, false, 0);
            show(rectSendCollection, true, 0);
            note("Your squad is full: it goes to your collection");
            // The id is handed to the tutorial here so that ShowInventoryTutorial can load it
            // again later, when monsterTame may not hold this species.
            tutorial->inventory.SetPet(monsterData.idMonster);
        }
        return;
    }
    note("");
    if (btnEvolve != nullptr) btnEvolve->GetNode().SetActive(true);
    show(btnHideFirst, false, 0);
    show(rectAddTeam, true, -155);
    show(rectSendCollection, true, 155);
}

// A slot counts as free when it is unlocked and its idPet is -1; PutInFreeSlot applies the same
// test, and the two must stay in step.
bool PopTame::HasSlotEmpty() const {
    if (GameManager::ins == nullptr) return false;
    for (const MySquad& slot : GameManager::ins->squadPetUse) {
        if (slot.unlock && slot.idPet == -1) return true;
    }
    return false;
}

// Takes the first free slot in list order and stops there, so a monster joins once. False means
// that nothing was changed: no slot was free, or there was no species or game manager.
bool PopTame::PutInFreeSlot() {
    GameManager* gm = GameManager::ins;
    if (gm == nullptr || monsterTame == nullptr) return false;
    for (MySquad& slot : gm->squadPetUse) {
        if (!slot.unlock || slot.idPet != -1) continue;
        // The squad entry is changed first, then the pet is spawned from the same slot, and the
        // play screen's boxes are refreshed last.
        gm->ReplaceSquad(slot.indexSlot, monsterTame->idMonster);
        if (GameController::ins != nullptr) GameController::ins->SpawnPetReplace(slot);
        // The play screen stays up behind the popup, so its squad boxes are not
        // laid out again: the new member's box is put up here.
        if (UIManager::ins != nullptr && UIManager::ins->gamePlay != nullptr) UIManager::ins->gamePlay->UpdateSquadPet();
        return true;
    }
    return false;
}

void PopTame::OpenInventoryOn(MonsterData* species) {
    // The inventory opens with the new monster already picked: the player only
    // taps the squad member it replaces. Showing the screen clears any pick, so
    // the pick comes after.
    UIManager* ui = UIManager::ins;
    if (ui == nullptr) return;
    ui->ShowUI(MenuUI::Inventory);
    UIInventory* inventory = ui->inventory;
    // The inventory screen is already open by now; a missing piece just leaves it without a pick.
    if (species == nullptr || inventory == nullptr || inventory->myCollection == nullptr ||
        inventory->selectReplacePet == nullptr) {
        return;
    }
    inventory->selectReplacePet->SelectMonster(inventory->myCollection->GetBoxPet(species));
}

void PopTame::AddToTeam() {
    if (PutInFreeSlot()) {
        Hide();
        return;
    }
    // With the squad full, the popup closes before the inventory opens: Hide sets the state to
    // None and hides the popups, which must not land on top of the new screen.
    MonsterData* species = monsterTame;
    Hide();
    OpenInventoryOn(species);
}

void PopTame::FirstAddToTeam() {
    // Unlike AddToTeam, success leaves the popup open, so the player can read the note and close
    // it with the single button.
    if (PutInFreeSlot()) return;
    MonsterData* species = monsterTame;
    Hide();
    OpenInventoryOn(species);
}

void PopTame::SendToCollection() {
    Hide();
    // Started after Hide, whose reset to the None state would otherwise come on top of whatever
    // the tutorial sets up.
    if (TutorialController::ins != nullptr) TutorialController::ins->StartInventory();
}

void PopTame::Evolve() {
    PopTame* self = this;
    // Taken at the press, so the video's result applies to this species even if monsterTame
    // changes while it plays.
    MonsterData* species = monsterTame;
    ManagerAds::Rewarded([self, species](bool rewarded) {
        // Without the reward the popup stays open with its choices, and nothing evolves.
        if (!rewarded) return;
        // Closes the popup without going through Hide, which would set the hero to free time and
        // the game state to None just before the evolution screen opens.
        if (PopupManager::ins != nullptr) {
            PopupManager::ins->HideAll();
        } else {
            self->ActiveShow(false);
        }
        // The evolution screen takes the hero over from here and gives him back.
        if (UIManager::ins != nullptr && UIManager::ins->evolve != nullptr && species != nullptr) {
            UIManager::ins->evolve->ShowUIEvolve(*species);
        }
    });
}

void PopTame::Hide() {
    if (PopupManager::ins != nullptr) {
        PopupManager::ins->HideAll();
    } else {
        ActiveShow(false);
    }
    GameController* gc = GameController::ins;
    // The popup is closed even without a game controller; just the hero and the state are then
    // left alone.
    if (gc == nullptr) return;
    if (gc->player != nullptr) gc->player->SetStatus(PlayerStatus::FreeTime);
    SetState(GameState::None);
}

void PopTame::ShowInventoryTutorial() {
    GameManager* gm = GameManager::ins;
    TutorialController* tutorial = TutorialController::ins;
    if (gm != nullptr && tutorial != nullptr) {
        const int id = tutorial->inventory.LoadPet();
        // An id outside the species list keeps whatever monsterTame already held, possibly
        // nothing, and the inventory then opens without a pick.
        if (id >= 0 && static_cast<size_t>(id) < gm->monsterDatas.size()) monsterTame = &gm->monsterDatas[static_cast<size_t>(id)];
    }
    OpenInventoryOn(monsterTame);
}

void PopTame::Update(float dt) {
    // The stars stand still unless their layer is on, so the popup without star rain costs nothing
    // here.
    if (starFall == nullptr || !starFall->ActiveSelf()) return;
    for (Node* star : stars) {
        auto* rect = star->GetComponent<ui::RectTransform>();
        Vector2 at = rect->AnchoredPosition();
        at.y -= 260.0f * dt;
        // A star that has dropped past 1960 below the top edge goes back to 20 above it. At 260
        // units a second one pass of 1980 units takes about 7.6 s, and x is kept, so each star
        // falls in its own column.
        if (at.y < -1960.0f) at.y = 20.0f;
        rect->SetAnchoredPosition(at);
    }
}

}  // namespace game
