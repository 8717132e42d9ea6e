// A beaten monster of a species the player does not own lies down to be tamed;
// the hero takes over only when the area is clear and he stands close.
#include "BattleFixture.h"

#include "battle/TamePointer.h"
#include "platform/ui/WidgetPress.h"
#include "ui/PopTame.h"

namespace battletest {
namespace {

using game::EnemyMonster;
using game::StatePet;
using platform::Vector3;

// Follows a beaten monster of a new species from lying down to being tamed or running out of time.
// Two wild monsters of the same species share one area, so beating the first makes it wait and
// beating the second clears the area. The tests then place the hero at chosen distances and let
// time run, checking the monster's state, the species flags and the pools together.
class TamingWait : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        SpawnPet(0, 0, {0, 0, 0});
        area = MakeArea(Centre, Table({1}, {2}, {1}));
        a = SpawnWild(area, 1, 0, Centre + Vector3{1, 0, 0});
        b = SpawnWild(area, 1, 0, Centre + Vector3{-1, 0, 0});
    }
    game::BattleArea* area = nullptr;
    EnemyMonster* a = nullptr;
    EnemyMonster* b = nullptr;
};

TEST_F(TamingWait, TheFirstBeatenMonsterOfANewSpeciesWaitsAndTheSecondGoesBack) {
    a->TakeDamage(100000);
    EXPECT_EQ(a->statePet, StatePet::Tame);
    // The mark on the species that one of its monsters is already waiting. With it set, the second
    // one dies and goes back to the pool.
    EXPECT_TRUE(Species(1).tamedMonster);
    ASSERT_NE(a->tamePointer, nullptr);
    EXPECT_TRUE(game::PoolManager::ins->poolPointCoin->IsSpawned(&a->tamePointer->GetNode()));
    EXPECT_TRUE(game::PoolManager::ins->poolMonsterEnemy->IsSpawned(&a->GetNode()));
    b->TakeDamage(100000);
    EXPECT_EQ(b->statePet, StatePet::Dead);
    EXPECT_FALSE(game::PoolManager::ins->poolMonsterEnemy->IsSpawned(&b->GetNode()));
    // The waiting monster is still lying in the area but no longer counts as one to beat.
    EXPECT_EQ(area->statusBattle, game::StatusBattle::Clear);
    ASSERT_EQ(area->MonsterWaitTame().size(), 1u);
    EXPECT_EQ(area->MonsterWaitTame()[0], a);
    // The end of a battle does not wake it.
    a->ExitBattle();
    a->OnFight(nullptr);
    EXPECT_EQ(a->statePet, StatePet::Tame);
}

TEST_F(TamingWait, TheHeroTamesFromCloserThanThreeUnitsOnceTheAreaIsClear) {
    a->TakeDamage(100000);
    Frames(2);
    // Later hero positions are measured from where the monster lies, so the distances below are
    // exact.
    const Vector3 at = a->GetNode().Position();
    PutHero(at + Vector3{1.0f, 0, 0});
    EXPECT_FALSE(a->Tamed()) << "the area still holds a living monster";
    b->TakeDamage(100000);
    // Exactly 3.0 is still too far, since the distance has to be below three. Five frames give a
    // wrong start time to show itself; at 2.9 a single frame is enough.
    PutHero(at + Vector3{3.0f, 0, 0});
    Frames(5);
    EXPECT_FALSE(a->Tamed());
    PutHero(at + Vector3{2.9f, 0, 0});
    Frames(1);
    EXPECT_TRUE(a->Tamed());
    EXPECT_EQ(hero->playerStatus, game::PlayerStatus::TamePet);
    EXPECT_EQ(gc->gameState, game::GameState::UIShow);
    // The heart takes 2 s; then the species is the player's.
    Seconds(1.9f);
    EXPECT_FALSE(Species(1).haveOwned);
    Seconds(0.2f);
    EXPECT_TRUE(Species(1).haveOwned);
    EXPECT_TRUE(Record(1).unlock);
    EXPECT_FALSE(game::PoolManager::ins->poolMonsterEnemy->IsSpawned(&a->GetNode()));
    EXPECT_EQ(game::PoolManager::ins->poolPointCoin->SpawnedCount(), 0);
    // The first taming puts it into the free slot; closing the popup gives the hero back.
    EXPECT_EQ(gm->squadPetUse[1].idPet, 1);
    EXPECT_NE(gm->squadPetUse[1].monster, nullptr);
    EXPECT_EQ(hero->playerStatus, game::PlayerStatus::UIShow);
    ASSERT_EQ(platform::ui::PressWidget(game->GetScene(), "PopTame/BtnClose"), platform::ui::PressResult::Pressed);
    EXPECT_FALSE(game->GetScene().FindObjectOfType<game::PopTame>(true)->Showing());
    EXPECT_EQ(hero->playerStatus, game::PlayerStatus::FreeTime);
    EXPECT_EQ(gc->gameState, game::GameState::None);
}

TEST_F(TamingWait, AnUnopenedBoxBlocksTamingAndTheSixtySecondsRunOut) {
    a->TakeDamage(100000);
    b->TakeDamage(100000);
    // Set before the hero steps close. The area is clear and he stands one unit away, so the box
    // is the only thing that holds the taming back.
    area->hasTreasuaBox = true;
    PutHero(a->GetNode().Position() + Vector3{1.0f, 0, 0});
    // The waits bracket the limit: still lying at 59.5 s, gone at 60.1 s.
    Seconds(59.5f);
    EXPECT_FALSE(a->Tamed());
    EXPECT_EQ(a->statePet, StatePet::Tame);
    Seconds(0.6f);
    EXPECT_FALSE(game::PoolManager::ins->poolMonsterEnemy->IsSpawned(&a->GetNode()));
    EXPECT_FALSE(Species(1).tamedMonster) << "the next beaten monster of it may wait again";
    EXPECT_FALSE(Species(1).haveOwned);
    // Running out has to clear every trace: the monster, the mark on the species, the entry in the
    // waiting list and the pointer.
    EXPECT_TRUE(area->MonsterWaitTame().empty());
    EXPECT_EQ(game::PoolManager::ins->poolPointCoin->SpawnedCount(), 0);
}

}  // namespace
}  // namespace battletest
