// Healing points on the shipped first map: what standing in one does to a hurt and
// a beaten squad, also at the start of a run, and the ride of the parked bicycle.
#include "e2e/GameFixture.h"

#include "data/DataMyCollection.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/ui/WidgetPress.h"
#include "tutorial/TutorialController.h"
#include "ui/MenuUI.h"
#include "ui/UIManager.h"
#include "world/BicycleTrigger.h"
#include "world/HealthArea.h"

#include <filesystem>

namespace {

using platform::Vector3;

// Health is read from the collection record and not from the pet in the scene, because the record
// is what is saved and it outlives the pet object.
class HealingPoints : public testsupport::GameFixture {
protected:
    game::HealthArea& FirstHeal() { return *Map().healthArea.at(0); }
    game::DataMyCollection& Record(const game::Pet* pet) {
        // A pet finds its record through the idPet of its squad slot, so the slot has to hold the
        // right id before this is used.
        return Gm().myCollectionDatas.at(static_cast<size_t>(pet->squadPetUse->idPet));
    }
    void AwayFrom(game::HealthArea& heal) {
        Hero().main->SetPosition(heal.GetNode().Position() + Vector3{0, 0, 5});
        Frames(2);
    }
    // Past the first battle, when pets can be beaten.
    void PastTheTutorialBattle() { game::TutorialController::ins->battle.End(); }
    void Into(game::HealthArea& heal) {
        Hero().main->SetPosition(heal.GetNode().Position());
        Frames(2);
    }
};

TEST_F(HealingPoints, BeatenPetsComeBackAtFullHealthAndHurtOnesHealWhileHeStays) {
    Start();
    PastTheTutorialBattle();
    // A second pet, so one can be beaten and one hurt.
    Gm().squadPetUse[1].unlock = true;
    // The slot and the collection both use id 2. They are filled in before SpawnPet, so the pet
    // comes up with a living record behind it.
    Gm().squadPetUse[1].idPet = 2;
    Gm().myCollectionDatas[2].unlock = true;
    Gm().myCollectionDatas[2].CalculatorPower(Gm().monsterDatas[2], false);
    Gm().myCollectionDatas[2].Revive();
    Gc().SpawnPet(Gm().squadPetUse[1], false, false);
    ASSERT_EQ(Pets().size(), 2u);
    game::HealthArea& heal = FirstHeal();
    // He stands outside before anyone is hurt; inside, the healing could undo the damage during
    // the wait.
    AwayFrom(heal);
    game::Pet* beaten = Pets()[0];
    game::Pet* hurt = Pets()[1];
    // Far more than any pet's health, so this one is beaten for certain, while the other keeps
    // about half.
    beaten->TakeDamage(1e9f);
    hurt->TakeDamage(Record(hurt).maxHp * 0.5f);
    Seconds(1.0f);
    ASSERT_TRUE(Record(beaten).Dead());

    Into(heal);
    Seconds(3.0f);
    // The squad is read again instead of using the earlier pointers, since a beaten pet's return
    // may put a new object in the list.
    ASSERT_EQ(Pets().size(), 2u);
    for (game::Pet* pet : Pets()) {
        EXPECT_FALSE(pet->dead);
        EXPECT_FLOAT_EQ(Record(pet).hpCurrent, Record(pet).maxHp);
    }

    // Leaving stops the healing where it is.
    hurt = Pets()[1];
    hurt->TakeDamage(Record(hurt).maxHp * 0.5f);
    Frames(1);
    AwayFrom(heal);
    // The level is taken after he has left, so whatever was healed in the last frames inside does
    // not matter; from here on it must stand still.
    const float left = Record(hurt).hpCurrent;
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(Record(hurt).hpCurrent, left);
}

TEST_F(HealingPoints, ARunThatStartsOnAHealingPointHealsTheSquad) {
    Start();
    PastTheTutorialBattle();
    AwayFrom(*Map().healthArea.back());
    game::Pet* pet = Pets().at(0);
    // The id is copied out because the pet pointer belongs to the run that the second Start()
    // replaces.
    const int id = pet->squadPetUse->idPet;
    pet->TakeDamage(1e9f);
    Seconds(0.5f);
    ASSERT_TRUE(Gm().myCollectionDatas[static_cast<size_t>(id)].Dead());
    // Saved by hand so that the next start surely finds the pet beaten; otherwise there might be
    // nothing for it to heal.
    Gm().SaveMyCollection();

    Start();
    // He is not moved after the start, so the healing has to come from the place where the game
    // puts him.
    Seconds(3.0f);
    const game::DataMyCollection& record = Gm().myCollectionDatas[static_cast<size_t>(id)];
    EXPECT_FALSE(record.Dead());
    EXPECT_FLOAT_EQ(record.hpCurrent, record.maxHp);
    ASSERT_FALSE(Pets().empty());
    EXPECT_FALSE(Pets()[0]->dead);
}

TEST_F(HealingPoints, ASquadBeatenOnTheRevivalPointStandsAgainWhenHeChoosesIt) {
    Start();
    PastTheTutorialBattle();
    game::HealthArea* revival = nullptr;
    for (game::HealthArea* heal : Map().healthArea) {
        // GetAreaRevive gives a position and not an area, so the area is found by its place, with
        // a small tolerance for rounding.
        if (Flat(heal->GetNode().Position(), Map().GetAreaRevive()) < 0.01f) revival = heal;
    }
    ASSERT_NE(revival, nullptr);
    // Already standing in it when the squad falls: choosing it moves him nowhere.
    Into(*revival);
    ASSERT_TRUE(revival->PlayerInside());
    // With every pet beaten, the revival screen has to come up within the wait that follows.
    for (game::Pet* pet : Pets()) pet->TakeDamage(1e9f);
    Seconds(1.5f);
    ASSERT_EQ(game::UIManager::ins->current, game::MenuUI::Revive);

    ASSERT_EQ(platform::ui::PressWidget(game->GetScene(), "Revive/Panel/BtnHealingPoint"), platform::ui::PressResult::Pressed);
    Seconds(1.0f);
    // The loop below would pass without checking anything if the squad were empty.
    ASSERT_FALSE(Pets().empty());
    for (game::Pet* pet : Pets()) {
        EXPECT_FALSE(pet->dead);
        EXPECT_FLOAT_EQ(Record(pet).hpCurrent, Record(pet).maxHp);
    }
}

TEST_F(HealingPoints, TheParkedBicycleGivesOneRideUntilTheNextMap) {
    Start();
    auto* bicycle = game->GetScene().FindObjectOfType<game::BicycleTrigger>(true);
    ASSERT_NE(bicycle, nullptr);
    ASSERT_NE(bicycle->model, nullptr);
    bicycle->Drive();
    EXPECT_FALSE(bicycle->model->ActiveSelf()) << "it left its stand";
    EXPECT_FLOAT_EQ(Hero().speed, game::PlayerController::FastSpeed);
    EXPECT_TRUE(Hero().xeDap.at(0)->ActiveSelf()) << "he rides it";
    // The pets get the same speed as the hero, so that they can keep up with the ride.
    for (game::Pet* pet : Pets()) EXPECT_FLOAT_EQ(pet->navMeshAgent->speed, game::PlayerController::FastSpeed);
    // Travelling ends the ride: his walking speed returns and the ridden bicycle is hidden.
    TravelTo(2);
    EXPECT_FLOAT_EQ(Hero().speed, game::PlayerController::WalkSpeed);
    EXPECT_FALSE(Hero().xeDap.at(0)->ActiveSelf());
}

}  // namespace
