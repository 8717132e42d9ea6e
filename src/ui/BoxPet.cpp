/*
 * Shows one pet in a box that has two looks, a monster card and a lock, and builds the widgets of
 * both. BuildViews sets petUnlock and petLock; after that OnShowMyTeam, OnShowCollection or
 * Replace chooses the monster and its record, and ShowMonster paints the card from that pair. The
 * box only borrows the two pointers, so what they point at must outlive its use of them. While a
 * view is not built, the calls skip its drawing but still keep the data.
 */
#include "ui/BoxPet.h"

#include "core/GameManager.h"
#include "data/DataMyCollection.h"
#include "data/MonsterData.h"
#include "data/MySquad.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ScreenLayout.h"
#include "ui/Lock.h"
#include "ui/LockCollection.h"
#include "ui/Unlock.h"

namespace game {

namespace L = ScreenLayout;
namespace ui = platform::ui;
using platform::Color;
using platform::Node;
using platform::Vector2;

void BoxPet::OnShowMyTeam(MySquad& mySquad, int levelHighest) {
    if (mySquad.unlock) {
        ShowLocked(false);
        GameManager* gm = GameManager::ins;
        // The id is an index into both lists, so it must fit both. The sign is tested before the
        // casts because a negative id would turn into a huge unsigned number; with 5 species, ids
        // 0 to 4 pass and 5 shows an empty slot.
        const bool known = gm != nullptr && mySquad.idPet >= 0 &&
                           static_cast<size_t>(mySquad.idPet) < gm->monsterDatas.size() &&
                           static_cast<size_t>(mySquad.idPet) < gm->myCollectionDatas.size();
        if (!known) {
            // An empty slot (or one holding a species this catalogue lacks) shows empty.
            dataMyCollection = nullptr;
            monsterData = nullptr;
            if (petUnlock != nullptr) petUnlock->NonePetInBox();
            return;
        }
        // These point into the manager's lists, so a repaint reads current values. The record list
        // is a vector: resizing it while a box holds such a pointer would leave the pointer
        // dangling.
        dataMyCollection = &gm->myCollectionDatas[static_cast<size_t>(mySquad.idPet)];
        monsterData = &gm->monsterDatas[static_cast<size_t>(mySquad.idPet)];
        ShowMonster();
        return;
    }
    ShowLocked(true);
    if (petLock == nullptr) return;
    // A slot opened by video has no level to reach, so it counts as ready at once and the level
    // text is not filled in.
    if (mySquad.typeUnlock == MySquad::TypeUnlock::Video) {
        petLock->EnoughPetUnlock(true);
        return;
    }
    // The requirement is a shown level: the best pet's stored level plus one.
    petLock->SetInfoNeed(levelHighest + 1, mySquad);
    // With a best stored level of 4 the player sees level 5, so a requirement of 5 is met and one
    // of 6 is not.
    petLock->EnoughPetUnlock(levelHighest + 1 >= mySquad.requiredMonster);
}

// The pair is stored even for a locked species, so that UpdateInfoCollection can later turn the
// box over to its monster without being given the data again.
void BoxPet::OnShowCollection(MonsterData& monster, DataMyCollection& dataCollection) {
    monsterData = &monster;
    dataMyCollection = &dataCollection;
    if (dataCollection.unlock) {
        ShowLocked(false);
        ShowMonster();
        return;
    }
    if (petLock != nullptr) petLock->SetImagePet(monster.GetLook(dataCollection.evolve));
    ShowLocked(true);
}

void BoxPet::UpdateInfoCollection() {
    if (dataMyCollection == nullptr || monsterData == nullptr || !dataMyCollection->unlock) return;
    // A species owned since the box was built shows its monster, whichever way it came.
    ShowLocked(false);
    ShowMonster();
    // Each refresh of an unlocked box clears the used state, so a caller that marks boxes as used
    // has to do it after this call.
    if (petUnlock != nullptr) petUnlock->Used(false);
}

// Copies the two pointers, not the record behind them, so both boxes then show the same live
// record. Only this box's display changes; no squad data is written here. An empty source box
// empties this one.
void BoxPet::Replace(const BoxPet& boxCollection) {
    dataMyCollection = boxCollection.dataMyCollection;
    monsterData = boxCollection.monsterData;
    ShowLocked(false);
    if (dataMyCollection == nullptr || monsterData == nullptr) {
        if (petUnlock != nullptr) petUnlock->NonePetInBox();
        return;
    }
    ShowMonster();
}

void BoxPet::ShowMonster() {
    if (petUnlock == nullptr || dataMyCollection == nullptr || monsterData == nullptr) return;
    petUnlock->HasPet();
    petUnlock->SetImagePet(monsterData->GetLook(dataMyCollection->evolve));
    petUnlock->SetHealth(dataMyCollection->hpCurrent, dataMyCollection->maxHp);
    // Levels are stored from zero and shown from one: a stored 0 reads as level 1.
    petUnlock->SetLevel(dataMyCollection->levelMonster + 1);
    petUnlock->SetBorderPet(dataMyCollection->rareUp, dataMyCollection->evolve);
}

// The two looks cover the same area of the box, so they are switched together and just one is
// active.
void BoxPet::ShowLocked(bool locked) {
    if (petLock != nullptr) petLock->Active(locked);
    if (petUnlock != nullptr) petUnlock->Active(!locked);
}

// Must run before the box is shown with data, as it creates the views the other methods draw on.
// Positions inside the box are worked out from `size`, which should match the box's own.
void BoxPet::BuildViews(platform::Scene& scene, Vector2 size, LockLook lockLook) {
    Node* box = &GetNode();

    // The monster: a frame, a white card, the monster, its level and a health bar.
    ui::Image& frame = L::Panel(scene, box, "BtnChoice", Color::Rgb(0x8a93a6), 28);
    L::Stretched(&frame.GetNode());
    Node* unlockNode = &frame.GetNode();
    auto& unlock = unlockNode->AddComponent<Unlock>();
    unlock.border = &frame;
    unlock.btnChoice = &unlockNode->AddComponent<ui::Button>();
    ui::Image& card = L::Panel(scene, unlockNode, "Bg", Color::Rgb(Unlock::White), 22);
    L::Stretched(&card.GetNode(), 9);
    // The card lies over the frame that carries the button; if it took raycasts, it would catch
    // the presses meant for the button.
    card.raycastTarget = false;
    unlock.bg = &card;
    ui::Text& none = L::Label(scene, unlockNode, "Empty", "Empty", 34);
    L::Stretched(&none.GetNode());
    none.color = Color::Rgb(0x9aa3b8);
    none.GetNode().SetActive(false);
    unlock.empty = &none.GetNode();
    Node* hasPet = scene.CreateNode("HasPet", unlockNode);
    L::Stretched(hasPet);
    unlock.hasPet = hasPet;
    Node* icon = scene.CreateNode("ImgPet", hasPet);
    // The offsets stack picture, level and bar downwards. In a box 240 high the picture spans 14
    // to 154, the level starts at 152 and the health bar at 200.
    L::FromTop(icon, {size.x - 30, size.y - 100}, 14);
    unlock.imgPet = &icon->AddComponent<ui::ModelView>();
    ui::Text& level = L::Label(scene, hasPet, "TxtLevel", "Lv.1", 36);
    L::FromTop(&level.GetNode(), {size.x - 20, 44}, size.y - 88);
    level.bold = true;
    level.color = Color::Rgb(0x27314a);
    unlock.txtLevel = &level;
    ui::Image& bar = L::Panel(scene, hasPet, "Health", Color::Rgb(0x3a3f4d), 8);
    L::FromTop(&bar.GetNode(), {size.x - 44, 18}, size.y - 40);
    bar.raycastTarget = false;
    ui::Image& fill = L::Panel(scene, &bar.GetNode(), "FillHealth", Color::Rgb(0x4cd964), 8);
    L::Stretched(&fill.GetNode(), 3);
    fill.fillMethod = ui::FillMethod::Horizontal;
    fill.raycastTarget = false;
    unlock.fillHealth = &fill;
    petUnlock = &unlock;

    // The locked look.
    ui::Image& shade = L::Panel(scene, box, "Lock", Color::Rgb(0x3b4256), 28);
    L::Stretched(&shade.GetNode());
    shade.outlineWidth = 5;
    shade.outlineColor = Color::Rgb(0x596178);
    Node* lockNode = &shade.GetNode();
    auto& lock = lockNode->AddComponent<Lock>();
    // Each look sets only its own pointers on the Lock: the species look sets imgPet, which
    // OnShowCollection supplies with a model, and the other sets the requirement text and unlock
    // button that a squad slot needs.
    if (lockLook == LockLook::Species) {
        lockNode->AddComponent<LockCollection>();
        Node* silhouette = scene.CreateNode("ImgPet", lockNode);
        L::FromTop(silhouette, {size.x - 30, size.y - 100}, 14);
        auto& view = silhouette->AddComponent<ui::ModelView>();
        view.color = Color::Rgb(0x0b0d14, 0.9f);
        lock.imgPet = &view;
        ui::Text& unknown = L::Label(scene, lockNode, "TxtUnknown", "???", 38);
        L::FromTop(&unknown.GetNode(), {size.x - 20, 50}, size.y - 76);
        unknown.bold = true;
        unknown.color = Color::Rgb(0x9aa3b8);
    } else {
        Node* need = scene.CreateNode("NeedPet", lockNode);
        L::Stretched(need);
        ui::Text& locked = L::Label(scene, need, "TxtLocked", "Locked", 34);
        L::FromTop(&locked.GetNode(), {size.x - 20, 60}, size.y * 0.25f);
        locked.color = Color::Rgb(0x9aa3b8);
        ui::Text& txt = L::Label(scene, need, "TxtNeedPet", "Lv.1/1", 40);
        L::FromTop(&txt.GetNode(), {size.x - 20, 60}, size.y * 0.5f);
        txt.bold = true;
        txt.color = Color::Rgb(0xffffff);
        lock.needPet = need;
        lock.txtNeedPet = &txt;
        ui::Button& open = L::TextButton(scene, lockNode, "BtnUnlock", "Unlock", Color::Rgb(0x2e9e5b), 36);
        L::At(&open.GetNode(), {0.5f, 0.5f}, {size.x - 36, 96});
        lock.canUnlock = &open.GetNode();
    }
    petLock = &lock;
    // A new box starts locked, so the placeholder card with its "Lv.1" stays hidden until real
    // data is shown.
    ShowLocked(true);
}

}  // namespace game
