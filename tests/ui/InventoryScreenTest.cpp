// The inventory screen inside the real game, driven by presses as a finger would:
// the squad and the collection, picking a monster and placing it in a slot, the
// locks of slots and species, and leaving the screen.
#include "e2e/GameFixture.h"

#include "data/MySquad.h"
#include "data/SaveSquad.h"
#include "data/SaveSystem.h"
#include "data/PathSave.h"
#include "platform/render/Color.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetPress.h"
#include "tutorial/TutorialController.h"
#include "ui/BoxPet.h"
#include "ui/BoxTeam.h"
#include "ui/Lock.h"
#include "ui/MyCollection.h"
#include "ui/MyTeam.h"
#include "ui/PopupManager.h"
#include "ui/SelectReplacePet.h"
#include "ui/UIInventory.h"
#include "ui/UIManager.h"
#include "ui/Unlock.h"
#include "ui/UnlockSlot.h"

#include <string>

namespace {

using game::BoxPet;
using platform::ui::PressResult;

// Runs the whole game, changes ownership, levels and coins directly in the game manager, then
// presses widgets by path and compares the screen with the squad data behind it. Replacing a pet
// takes two presses: a collection box picks the monster, and a team box then puts it into its
// slot. The data has to be set up before the press that depends on it, and time has to pass
// between presses so that sliding panels come to rest. A refused press is told apart from a press
// on a widget that cannot be found.
class InventoryScreenTest : public testsupport::GameFixture {
protected:
    game::UIInventory& Inventory() const { return *game::UIManager::ins->inventory; }

    // A species owned, as taming, hatching or fishing leaves it.
    void Own(int idMonster) {
        // The table is indexed by species id, and the map the species belongs to comes from its
        // own record, so a test needs to name nothing but the id.
        game::MonsterData& m = Gm().monsterDatas[static_cast<size_t>(idMonster)];
        Gm().UnlockMonster(m.owenByMap, idMonster);
    }

    void Open() {
        game::UIManager::ins->ShowUI(game::MenuUI::Inventory);
        Seconds(0.5f);  // the panels slide and the screen fades in
    }

    // The result is taken before the half second runs, so it tells how the press itself was
    // received, while checks made afterwards see the panels at rest. The path names the box before
    // the button because the same button name occurs under many boxes.
    PressResult Press(const std::string& path) {
        PressResult result = platform::ui::PressWidget(game->GetScene(), path);
        Seconds(0.5f);
        return result;
    }

    // The lookup goes by the address of the species' record inside monsterDatas, so a copy of that
    // record would not do here.
    BoxPet& CollectionBox(int idMonster) const {
        BoxPet* box = Inventory().myCollection->GetBoxPet(&Gm().monsterDatas[static_cast<size_t>(idMonster)]);
        EXPECT_NE(box, nullptr) << "no collection box for species " << idMonster;
        return *box;
    }

    // A box counts as used when both signs are there: the yellow background and a choice button
    // that takes no press.
    static bool Used(const BoxPet& box) {
        return box.petUnlock->bg->color == platform::Color::Rgb(game::Unlock::Yellow) &&
               !box.petUnlock->btnChoice->interactable;
    }

    // The cast gives null for an empty slot and also for a monster that is not a Pet, so callers
    // check the result before they use it.
    game::Pet* PetOfSlot(int slot) const {
        return dynamic_cast<game::Pet*>(Gm().squadPetUse[static_cast<size_t>(slot)].monster);
    }
};

TEST_F(InventoryScreenTest, PickingAMonsterAndTappingASlotReplacesThePetSavesTheSquadAndSpawnsItByTheHero) {
    Start();
    Own(3);
    // This pointer is read again after the swap, so the test relies on a replaced pet being
    // switched off in the scene and not destroyed at once.
    game::Pet* old = PetOfSlot(0);
    ASSERT_NE(old, nullptr);
    ASSERT_EQ(Gm().squadPetUse[0].idPet, 0);
    Open();
    EXPECT_TRUE(Used(CollectionBox(0))) << "the monster in the squad is marked and cannot be picked";
    // NotPressable means the button was found and refused the press. A species that is not owned
    // gives NotFound instead.
    EXPECT_EQ(Press("BoxPet 0/BtnChoice"), PressResult::NotPressable);
    EXPECT_FALSE(Inventory().selectReplacePet->GetNode().ActiveSelf());

    // A slot tapped with nothing picked does nothing.
    EXPECT_EQ(Press("BoxTeam 0/BtnChoice"), PressResult::Pressed);
    EXPECT_EQ(Gm().squadPetUse[0].idPet, 0);

    ASSERT_EQ(Press("BoxPet 3/BtnChoice"), PressResult::Pressed);
    EXPECT_TRUE(Inventory().selectReplacePet->GetNode().ActiveSelf()) << "the replace panel slid in";
    EXPECT_FALSE(Inventory().myCollection->GetNode().ActiveSelf()) << "the collection slid away";
    EXPECT_EQ(Inventory().selectReplacePet->BoxShowInfoReplace->monsterData->idMonster, 3);

    ASSERT_EQ(Press("BoxTeam 0/BtnChoice"), PressResult::Pressed);
    EXPECT_EQ(Gm().squadPetUse[0].idPet, 3);
    // The squad is read back through the save system, so this shows that the tap itself wrote the
    // file and did not merely change the squad in memory. Both the data and its idMonster list
    // must exist before the list is read.
    auto saved = game::SaveSystem::LoadData<game::SaveSquad>(game::PathSave::Squad());
    ASSERT_TRUE(saved && saved->idMonster);
    EXPECT_EQ((*saved->idMonster)[0], 3) << "the squad file holds the new monster";

    game::Pet* now = PetOfSlot(0);
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, old);
    EXPECT_EQ(now->dataMyCollection->idMonster, 3);
    // The distance is measured from the hero and may be anything under 2.5 units, since no exact
    // spot is expected.
    EXPECT_LT(Flat(now->GetNode().Position(), HeroPosition()), 2.5f) << "the new pet stands in the old one's place";
    for (game::Pet* pet : Pets()) EXPECT_NE(pet, old) << "the old pet left the squad";
    EXPECT_FALSE(old->GetNode().ActiveInHierarchy());

    EXPECT_FALSE(Used(CollectionBox(0))) << "the monster sent back can be picked again";
    EXPECT_TRUE(Used(CollectionBox(3)));
    // No further press is needed: placing the monster clears the choice and brings the collection
    // back by itself.
    EXPECT_FALSE(Inventory().selectReplacePet->GetNode().ActiveSelf()) << "back to nothing picked";
    EXPECT_TRUE(Inventory().myCollection->GetNode().ActiveSelf());
    EXPECT_EQ(Inventory().myTeam->boxTeams[0]->monsterData->idMonster, 3);
}

TEST_F(InventoryScreenTest, ANewlyOwnedSpeciesLeavesItsSilhouetteAndGoesIntoAnEmptySlot) {
    Start();
    Open();
    // The reference is kept while the species becomes owned, so the later checks show this same
    // box changing while the screen stays open.
    BoxPet& box = CollectionBox(5);
    EXPECT_TRUE(box.petLock->GetNode().ActiveSelf()) << "a species not owned shows its silhouette";
    EXPECT_FALSE(box.petUnlock->GetNode().ActiveSelf());
    EXPECT_FALSE(box.petLock->imgPet->parts.empty());
    EXPECT_EQ(Press("BoxPet 5/BtnChoice"), PressResult::NotFound) << "nothing to pick";

    // An idPet of -1 marks a slot without a monster.
    ASSERT_EQ(Gm().squadPetUse[1].idPet, -1);
    // No frame runs between this call and the next check, so the box has to switch from silhouette
    // to monster inside the unlock call.
    Own(5);
    EXPECT_TRUE(box.petUnlock->GetNode().ActiveSelf()) << "its box shows the monster at once";
    EXPECT_EQ(box.petUnlock->txtLevel->text, "Lv.1");
    ASSERT_EQ(Press("BoxPet 5/BtnChoice"), PressResult::Pressed);
    ASSERT_EQ(Press("BoxTeam 1/BtnChoice"), PressResult::Pressed);
    EXPECT_EQ(Gm().squadPetUse[1].idPet, 5);
    ASSERT_NE(PetOfSlot(1), nullptr);
    EXPECT_EQ(Gm().squadPetUse[0].idPet, 0) << "no other slot changes";
    EXPECT_TRUE(Used(CollectionBox(0)));
    EXPECT_TRUE(Used(box));
}

TEST_F(InventoryScreenTest, LockedSlotsShowTheLevelTheBestPetMustReachOrTheirUnlockButton) {
    Start();
    // Slot 3 opens at level 10, slot 4 by video only (game.json).
    ASSERT_EQ(Gm().squadPetUse[3].requiredMonster, 10);
    ASSERT_EQ(Gm().squadPetUse[4].typeUnlock, game::MySquad::TypeUnlock::Video);
    struct Case {
        int storedLevel;
        const char* text;
        bool canUnlock;
    };
    // Levels are stored from 0 and shown one higher. A stored 8 reads as 9, one short of the 10
    // required, while a stored 9 reads as 10 and just meets it, so the two cases sit on either
    // side of the limit.
    for (Case c : {Case{8, "Lv.9/10", false}, Case{9, "Lv.10/10", true}}) {
        Gm().myCollectionDatas[0].levelMonster = c.storedLevel;
        // The screen is shown again in each pass so that the lock is filled in after the level has
        // changed.
        Open();
        const game::Lock& lock = *Inventory().myTeam->boxTeams[3]->petLock;
        EXPECT_TRUE(lock.GetNode().ActiveSelf());
        EXPECT_EQ(lock.txtNeedPet->text, c.text);
        EXPECT_EQ(lock.needPet->ActiveSelf(), !c.canUnlock) << c.text;
        EXPECT_EQ(lock.canUnlock->ActiveSelf(), c.canUnlock) << c.text;
        // The video slot asks for no level, so it offers its unlock button in both passes.
        const game::Lock& video = *Inventory().myTeam->boxTeams[4]->petLock;
        EXPECT_TRUE(video.canUnlock->ActiveSelf());
        EXPECT_FALSE(video.needPet->ActiveSelf());
    }
    // The last pass left the required level reached, so slot 3 could be unlocked but has not been.
    // Until then it has no choice button to press.
    EXPECT_EQ(Press("BoxTeam 3/BtnChoice"), PressResult::NotFound) << "a locked slot takes no monster";
}

TEST_F(InventoryScreenTest, ASlotOpenedFromItsLockedBoxTakesAPickedMonster) {
    Start();
    Own(4);
    Gm().myCollectionDatas[0].levelMonster = 4;  // shown as 5, what slot 2 asks for
    // The player gets exactly the slot's price, so a balance of 0 after the purchase shows that
    // the full price was taken.
    Gm().Coin(Gm().squadPetUse[2].price);
    Open();
    ASSERT_EQ(Press("BoxTeam 2/Lock/BtnUnlock"), PressResult::Pressed);
    ASSERT_TRUE(Inventory().unlockSlot->GetNode().ActiveSelf()) << "the unlock panel slid in";
    ASSERT_EQ(Press("UnlockSlot/Bg/BtnCoin"), PressResult::Pressed);
    EXPECT_TRUE(Gm().squadPetUse[2].unlock);
    EXPECT_EQ(Gm().Coin(), 0);
    BoxPet& box = *Inventory().myTeam->boxTeams[2];
    EXPECT_FALSE(box.petLock->GetNode().ActiveSelf());
    EXPECT_TRUE(box.petUnlock->GetNode().ActiveSelf());
    EXPECT_FALSE(box.petUnlock->hasPet->ActiveSelf()) << "open and empty";

    ASSERT_EQ(Press("BoxPet 4/BtnChoice"), PressResult::Pressed);
    ASSERT_EQ(Press("BoxTeam 2/BtnChoice"), PressResult::Pressed);
    EXPECT_EQ(Gm().squadPetUse[2].idPet, 4);
    EXPECT_NE(PetOfSlot(2), nullptr);
}

TEST_F(InventoryScreenTest, ATamedMonsterWithNoFreeSlotArrivesPickedAndReplacesTheSlotTapped) {
    Start();
    Own(2);
    // Slot 1 is filled without the screen: first the squad data changes, then the pet is spawned
    // from that slot. With slots 0 and 1 taken and the others still locked, the next tamed monster
    // finds no free place.
    Gm().ReplaceSquad(1, 2);
    Gc().SpawnPetReplace(Gm().squadPetUse[1]);
    Frames(2);
    // Past the first taming, whose popup offers only the collection.
    game::TutorialController::ins->firstSendToCollection = false;
    Gm().TamedComplete(Gm().monsterDatas[6]);
    Frames(30);
    ASSERT_EQ(game::PopupManager::ins->current, game::MenuPopup::Tame);
    ASSERT_EQ(Press("PopTame/BtnAddTeam"), PressResult::Pressed);
    ASSERT_TRUE(Inventory().Showing());
    ASSERT_NE(Inventory().selectReplacePet->monsterSelect, nullptr) << "the new monster is already picked";
    EXPECT_EQ(Inventory().selectReplacePet->monsterSelect->monsterData->idMonster, 6);
    // No collection box is pressed before this, because the popup has already made the choice and
    // the first slot tapped receives the monster.
    ASSERT_EQ(Press("BoxTeam 1/BtnChoice"), PressResult::Pressed);
    EXPECT_EQ(Gm().squadPetUse[1].idPet, 6);
    EXPECT_EQ(Gm().squadPetUse[0].idPet, 0);
    EXPECT_FALSE(Used(CollectionBox(2))) << "the monster it replaced is back in the collection";
}

TEST_F(InventoryScreenTest, AGroupButtonScrollsTheCollectionToThatGroupAndBackToTheTop) {
    Start();
    Open();
    // The vertical position grows as the list scrolls down. The groups are compared with each
    // other and not with fixed offsets, so the test does not depend on how tall a group is.
    platform::ui::RectTransform& content = *Inventory().myCollection->content;
    EXPECT_NEAR(content.AnchoredPosition().y, 0.0f, 1e-3f);
    ASSERT_EQ(Press("BtnGroup OceanBottomBlue"), PressResult::Pressed);
    const float ocean = content.AnchoredPosition().y;
    EXPECT_GT(ocean, 0.0f) << "the list moved down to the group";
    ASSERT_EQ(Press("BtnGroup Cemetery"), PressResult::Pressed);
    EXPECT_GT(content.AnchoredPosition().y, ocean) << "a later group lies further down";
    ASSERT_EQ(Press("BtnGroup GreenDelta"), PressResult::Pressed);
    EXPECT_NEAR(content.AnchoredPosition().y, 0.0f, 1e-3f) << "the first group is at the top";
}

TEST_F(InventoryScreenTest, ClosingTheScreenFadesBackToPlayAndLeavesATutorialState) {
    Start();
    Open();
    EXPECT_EQ(Gc().gameState, game::GameState::UIShow);
    EXPECT_EQ(Inventory().countPet->text, "1");
    // The state is forced to Tutorial while the screen is up, so the None found at the end has to
    // come from the closing.
    Gc().gameState = game::GameState::Tutorial;
    // Pressed directly and not through Press, whose half second would run past the fade that the
    // next checks look into.
    ASSERT_EQ(platform::ui::PressWidget(game->GetScene(), "Inventory/Header/BtnClose"), PressResult::Pressed);
    Frames(2);
    EXPECT_TRUE(Inventory().Showing()) << "it fades out first";
    EXPECT_EQ(platform::ui::PressWidget(game->GetScene(), "BoxTeam 0/BtnChoice"), PressResult::NotPressable)
        << "a closing screen takes no taps";
    Seconds(0.4f);
    EXPECT_FALSE(Inventory().Showing());
    EXPECT_EQ(game::UIManager::ins->current, game::MenuUI::GamePlay);
    EXPECT_EQ(Gc().gameState, game::GameState::None);
}

}  // namespace
