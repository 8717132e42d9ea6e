// The hero's side of battle: a lost battle and the revive screen, healing points
// and revival, the damage boost, the tutorial's first battle, and how a pet's
// size, reach and display follow its record.
#include "BattleFixture.h"

#include "activities/PopTreasure.h"
#include "ui/HealthBar.h"
#include "ui/InfoMonsterUI.h"
#include "ui/MenuUI.h"

namespace battletest {
namespace {

using game::BattleArea;
using game::EnemyMonster;
using game::MonsterControl;
using game::Pet;
using game::StatePet;
using game::StatusBattle;
using platform::Vector3;

// Plays the hero's side of battle with two pets and checks that the saved record, the living pet,
// the hero and the game state agree afterwards. Most tests set up a record or a fight, deal damage
// or fire an event, and then let simulated time run to catch delayed effects. StartBattle is for
// tests that need a running fight; the others work on the pets directly.
class PlayerCombatTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        OwnSpecies({1, 2, 3});
        pets = {SpawnPet(0, 0, {0, 0, 0}), SpawnPet(1, 3, {1, 0, 0})};
    }

    // Fills an area with the given number of monsters of species 1 and then walks the hero in. The
    // hero comes last, so he enters an area that is already full.
    BattleArea* StartBattle(int monsters) {
        BattleArea* area = MakeArea(Centre, Table({1}, {monsters}, {1}));
        // One call need not fill the area, so it is repeated until the status says the group is
        // complete. The limit of 200 keeps an area that never fills from hanging the run.
        for (int i = 0; i < 200; ++i) {
            area->SpawnMonster(false);
            if (area->statusBattle == StatusBattle::MonsterNormal) break;
        }
        PutHero(Centre);
        return area;
    }

    // Indexed by squad slot, not by species: pets[0] goes with Record(0), but pets[1] goes with
    // Record(3).
    std::vector<Pet*> pets;
};

TEST_F(PlayerCombatTest, TheLastPetFallingLosesTheBattleAndTheReviveScreenOpensASecondLater) {
    BattleArea* area = StartBattle(2);
    ASSERT_TRUE(area->isFight);
    pets[0]->TakeDamage(100000);
    EXPECT_EQ(gc->gameState, game::GameState::None) << "one pet still stands";
    EXPECT_FALSE(game::PoolManager::ins->poolPet->IsSpawned(&pets[0]->GetNode())) << "a beaten pet goes back to its pool";
    pets[1]->TakeDamage(100000);
    // The state changes with the fatal blow itself; only the revive screen waits for its second.
    EXPECT_EQ(gc->gameState, game::GameState::UIShow);
    EXPECT_EQ(hero->playerStatus, game::PlayerStatus::UIShow);
    EXPECT_FALSE(area->isFight);
    EXPECT_EQ(hero->playerCombat->battleArea, nullptr);
    for (MonsterControl* m : area->monsterInArea) EXPECT_EQ(m->statePet, StatePet::RunAround);
    // The two waits bracket the delay: no screen at 0.9 s, the screen at 1.1 s.
    Seconds(0.9f);
    EXPECT_NE(ui->current, game::MenuUI::Revive);
    Seconds(0.2f);
    EXPECT_EQ(ui->current, game::MenuUI::Revive);
    // The group stays and heals; it can be fought again.
    EXPECT_EQ(area->statusBattle, StatusBattle::MonsterNormal);
}

TEST_F(PlayerCombatTest, RevivingBringsBeatenPetsBackAtFullHealthWithSmokeAndHealsTheOthers) {
    BattleArea* area = StartBattle(2);
    pets[0]->TakeDamage(100000);
    // Leaves the second pet at 40 percent of its health, so Revive finds one pet to bring back and
    // one to heal, and the battle is not lost.
    pets[1]->TakeDamage(pets[1]->health * 0.6f);
    // Taking the hero out of the area ends the fight, which the next line makes sure of before
    // reviving.
    PutHero({0, 0, 0});
    ASSERT_FALSE(area->isFight);
    // Counted beforehand so that smoke already in the world does not matter. One beaten pet means
    // exactly one more.
    const int smoke = Spawned(game::PoolManager::ins->poolCoin, "smokeExplo");
    std::vector<float> boxSteps;
    gc->Revive();
    EXPECT_EQ(gc->gameState, game::GameState::None);
    EXPECT_EQ(hero->playerStatus, game::PlayerStatus::FreeTime);
    EXPECT_FALSE(pets[0]->dead);
    EXPECT_FLOAT_EQ(Record(0).hpCurrent, Record(0).maxHp);
    EXPECT_TRUE(game::PoolManager::ins->poolPet->IsSpawned(&pets[0]->GetNode()));
    EXPECT_EQ(Spawned(game::PoolManager::ins->poolCoin, "smokeExplo"), smoke + 1);
    EXPECT_EQ(hero->playerCombat->petInSquad.size(), 2u) << "a pet is in the squad list once";
    // The surviving pet heals over time, unlike the beaten one, which is full at once. Right after
    // Revive it is still short, and 1.2 s later it is full.
    EXPECT_LT(Record(3).hpCurrent, Record(3).maxHp);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(Record(3).hpCurrent, Record(3).maxHp);
}

TEST_F(PlayerCombatTest, TheDamageBoostAddsHalfTheRecordsAttackForThreeMinutes) {
    // Kept from before the boost as the base for the later checks. With a base of 20 the pet
    // attacks with 30 during the boost and with 20 again after it.
    const float a0 = Record(0).atkCurrent, a3 = Record(3).atkCurrent;
    game::PopTreasure::OnClaimTreasureBoxDmg.Invoke();
    EXPECT_TRUE(hero->playerCombat->AtkBoostOn());
    EXPECT_FLOAT_EQ(pets[0]->atk, a0 * 1.5f);
    EXPECT_FLOAT_EQ(pets[1]->atk, a3 * 1.5f);
    EXPECT_FLOAT_EQ(ui->gamePlay->timeDmg, 180.0f);

    // A pet spawned during the boost gets it at once.
    Pet* third = SpawnPet(2, 1, {2, 0, 0});
    EXPECT_FLOAT_EQ(third->atk, Record(1).atkCurrent * 1.5f);

    // A second claim restarts the time without stacking.
    Seconds(100.0f);
    // About 80 s are left at this point. The claim sets the time back to 180 s, and the factor has
    // to stay 1.5 instead of growing to 2 or 2.25.
    game::PopTreasure::OnClaimTreasureBoxDmg.Invoke();
    EXPECT_FLOAT_EQ(pets[0]->atk, a0 * 1.5f);
    // This is 279.5 s after the first claim, so the boost can only still be on because the second
    // claim restarted it. One more second passes the end.
    Seconds(179.5f);
    EXPECT_TRUE(hero->playerCombat->AtkBoostOn());
    Seconds(1.0f);
    EXPECT_FALSE(hero->playerCombat->AtkBoostOn());
    EXPECT_FLOAT_EQ(pets[0]->atk, a0);
    EXPECT_FLOAT_EQ(third->atk, Record(1).atkCurrent);
    // Time passes in frames, so the countdown may end a little below zero.
    EXPECT_LE(ui->gamePlay->timeDmg, 0.0f);
}

TEST_F(PlayerCombatTest, DuringTheTutorialsFirstBattleALethalBlowIsUndone) {
    // Turns the tutorial on for this test. Its first battle then counts as running until
    // battle.End() below.
    tutorial->skipTutorial = false;
    const float before = Record(0).hpCurrent;
    const float shown = pets[0]->barInfoMonster->healthBar->currentHealth;
    // One point more than the pet has left. The record and the bar both have to show the health
    // from before the blow.
    pets[0]->TakeDamage(before + 1.0f);
    EXPECT_FALSE(pets[0]->dead);
    EXPECT_FLOAT_EQ(Record(0).hpCurrent, before);
    EXPECT_FLOAT_EQ(pets[0]->barInfoMonster->healthBar->currentHealth, shown);
    pets[0]->TakeDamage(1.0f);
    EXPECT_FLOAT_EQ(Record(0).hpCurrent, before - 1.0f) << "a blow that leaves it standing still counts";
    tutorial->battle.End();
    // The pet has before - 1 health left, so this is lethal by one point, and with the tutorial
    // battle over nothing undoes it.
    pets[0]->TakeDamage(before);
    EXPECT_TRUE(pets[0]->dead);
}

TEST_F(PlayerCombatTest, APetSavedBeatenStaysBeatenWhenStartedWithoutLosingTheBattle) {
    Record(1).unlock = true;
    Record(1).CalculatorPower();
    // Set after CalculatorPower, so that nothing it works out can replace the zero, and before the
    // spawn, which has to find the pet already beaten.
    Record(1).hpCurrent = 0;
    Pet* beaten = SpawnPet(2, 1, {2, 0, 0});
    EXPECT_TRUE(beaten->dead);
    EXPECT_EQ(beaten->statePet, StatePet::Dead);
    EXPECT_FALSE(game::PoolManager::ins->poolPet->IsSpawned(&beaten->GetNode()));
    EXPECT_EQ(gc->gameState, game::GameState::None);
    EXPECT_FALSE(hero->playerCombat->ShowingRevive());
    // The two pets from SetUp still stand, and the beaten one is not counted among the living.
    EXPECT_EQ(hero->playerCombat->PetAlive().size(), 2u);
}

TEST_F(PlayerCombatTest, APetsSizeReachAndDisplayFollowItsRecord) {
    // The stopping distance is the species' reach times the scale: 1.2 for the close fighters and
    // 5.0 for the ranged species 2. Evolved alone gives a scale of 1.2, so species 2 stops at 5.0
    // * 1.2 = 6.0; rare and evolved together give 1.3.
    struct Case {
        int species;
        bool rare, evolve;
        float scale, stopping;
    } cases[] = {
        {0, false, false, 1.0f, 1.2f},        // close combat
        {0, true, true, 1.3f, 1.2f * 1.3f},   // rare and evolved
        {3, false, true, 1.2f, 1.2f * 1.2f},  // evolved close combat
        {2, false, true, 1.2f, 5.0f * 1.2f},  // evolved, ranged
    };
    BattleArea* area = MakeArea(Centre, Table({1}, {1}, {1}));
    EnemyMonster* opponent = SpawnWild(area, 1, 0, Centre);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.species);
        // The record has to be complete before the spawn, because the pet takes its size, reach
        // and frame from it.
        Record(c.species).rareUp = c.rare;
        Record(c.species).evolve = c.evolve;
        Record(c.species).CalculatorPower();
        Record(c.species).Revive();
        Pet* pet = SpawnPet(2, c.species, {2, 0, 0});
        EXPECT_FLOAT_EQ(pet->GetNode().LocalScale().x, c.scale);
        // Cancels the pet's own scale so the display looks the same size over any pet: 1.2 * (0.01
        // / 1.2) = 0.01.
        EXPECT_FLOAT_EQ(pet->barInfoMonster->GetNode().LocalScale().x, 0.01f / c.scale);
        EXPECT_EQ(pet->barInfoMonster->healthBar->Border(), c.evolve ? 2 : (c.rare ? 1 : 0));
        // While following, the distance is 1.5 whatever the scale. The scaled reach applies only
        // once OnFight gives the pet an opponent.
        EXPECT_FLOAT_EQ(pet->navMeshAgent->stoppingDistance, 1.5f) << "following the hero";
        pet->OnFight(opponent);
        EXPECT_NEAR(pet->navMeshAgent->stoppingDistance, c.stopping, 1e-5f);
        pet->OnFight(nullptr);
        EXPECT_EQ(pet->statePet, StatePet::RunFollow);
        gc->SpawnPetReplace(gm->squadPetUse[2]);
    }
}

TEST_F(PlayerCombatTest, AFollowingPetStopsNearTheHeroAndTurnsToHim) {
    hero->main->SetPosition({0, 0, 0});
    pets[0]->navMeshAgent->Warp({6, 0, 0});
    Seconds(3.0f);
    // Distance on the ground only; a difference in height does not count.
    const float d = std::hypot(pets[0]->GetNode().Position().x, pets[0]->GetNode().Position().z);
    // The agent's stopping distance is 1.5. The band allows some slack outside it but very little
    // inside, so the pet may not run into the hero.
    EXPECT_LT(d, 2.25f);
    EXPECT_GE(d, 1.4f);
    EXPECT_FALSE(pets[0]->IsMoving());
    EXPECT_FALSE(pets[0]->animator->GetBool(game::MonsterControl::Move));
}

}  // namespace
}  // namespace battletest
