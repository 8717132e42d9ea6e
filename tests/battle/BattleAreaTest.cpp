// A battle area's group: how it is drawn, how a battle starts, who fights whom,
// the clear, the next group and walking out.
#include "BattleFixture.h"

#include "platform/math/Random.h"
#include "ui/HealthBar.h"
#include "ui/InfoMonsterUI.h"

#include <algorithm>
#include <functional>
#include <set>

namespace battletest {
namespace {

using game::BattleArea;
using game::EnemyMonster;
using game::MonsterControl;
using game::Pet;
using game::StatePet;
using game::StatusBattle;
using platform::Vector3;

class BattleAreas : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // Taming has tests of its own.
        OwnSpecies({1, 2, 3});
    }

    // Draws groups until one of the wanted kind comes (the draw is seeded).
    void SpawnUntil(BattleArea* area, StatusBattle wanted, bool hasSmoke = false) {
        for (int i = 0; i < 200; ++i) {
            area->SpawnMonster(hasSmoke);
            if (area->statusBattle == wanted) return;
            for (MonsterControl* m : area->monsterInArea) game::PoolManager::ins->poolMonsterEnemy->Despawn(&m->GetNode());
        }
        FAIL() << "no group of the wanted kind in 200 draws";
    }

    std::vector<Pet*> TwoPets() {
        Pet* a = SpawnPet(0, 0, {0, 0, 0});
        Pet* b = SpawnPet(1, 3, {1, 0, 0});
        return {a, b};
    }

    static std::vector<EnemyMonster*> Wild(BattleArea* area) {
        std::vector<EnemyMonster*> out;
        for (MonsterControl* m : area->monsterInArea) out.push_back(dynamic_cast<EnemyMonster*>(m));
        return out;
    }
};

TEST_F(BattleAreas, ANormalGroupComesFromTheTable) {
    BattleArea* area = MakeArea(Centre, Table({1, 2}, {3}, {2}));
    SpawnUntil(area, StatusBattle::MonsterNormal);
    ASSERT_EQ(area->monsterInArea.size(), 3u);
    EXPECT_TRUE(area->sCollider->Enabled());
    for (EnemyMonster* m : Wild(area)) {
        EXPECT_TRUE(m->dataMonster->idMonster == 1 || m->dataMonster->idMonster == 2);
        EXPECT_EQ(m->levelMonster, 1) << "the table holds levels as shown";
        EXPECT_EQ(m->statePet, StatePet::RunAround);
        EXPECT_FALSE(m->rare);
        EXPECT_FLOAT_EQ(m->GetNode().LocalScale().x, m->evolve ? 1.8f : 1.0f);
        Vector3 p = m->GetNode().Position();
        EXPECT_LE(std::hypot(p.x - Centre.x, p.z - Centre.z), 1.5f + 1e-4f);
        EXPECT_NE(m->barInfoMonster, nullptr);
    }
}

// Numbers {2, 3}, levels {4, 6}: three species at level index 5 summed into one
// monster of the last species drawn, with the first one's evolved bonus.
TEST_F(BattleAreas, ARareDrawCarriesThePowerOfAWholeGroup) {
    BattleArea* area = MakeArea(Centre, Table({1, 2, 3}, {2, 3}, {4, 6}));
    const int size = static_cast<int>(gm->monsterDatas.size());
    for (int attempt = 0; attempt < 200; ++attempt) {
        platform::Random replay = game->GetScene().GetRandom();
        area->SpawnMonster(false);
        if (area->statusBattle != StatusBattle::MonsterRare) {
            for (MonsterControl* m : area->monsterInArea) game::PoolManager::ins->poolMonsterEnemy->Despawn(&m->GetNode());
            continue;
        }
        // The same draws again, in the order the area makes them.
        replay.Value();
        auto power = [](int base) { return static_cast<float>(base * 5) * 0.1f + static_cast<float>(base); };
        const game::MonsterData* s = &Species(area->areaData->IdMonsterRandom(size, replay));
        float hp = power(s->hp), atk = power(s->atk);
        const float v = replay.Value();
        const bool evolved = v >= 0.15f && v < 0.3f;
        if (evolved) {
            hp += static_cast<float>(s->hp) * 0.5f;
            atk += static_cast<float>(s->atk) * 0.5f;
        }
        for (int i = 0; i < 2; ++i) {
            s = &Species(area->areaData->IdMonsterRandom(size, replay));
            hp += power(s->hp);
            atk += power(s->atk);
        }
        ASSERT_EQ(area->monsterInArea.size(), 1u);
        auto* rare = dynamic_cast<EnemyMonster*>(area->monsterInArea[0]);
        EXPECT_TRUE(rare->rare);
        EXPECT_EQ(rare->dataMonster, s);
        EXPECT_EQ(rare->evolve, evolved);
        EXPECT_EQ(rare->levelMonster, 5);
        EXPECT_FLOAT_EQ(rare->GetNode().LocalScale().x, 2.0f);
        EXPECT_FLOAT_EQ(rare->health, hp);
        EXPECT_FLOAT_EQ(rare->atk, atk);
        EXPECT_TRUE(rare->barInfoMonster->rareText->ActiveSelf());
        return;
    }
    FAIL() << "no rare draw";
}

TEST_F(BattleAreas, ARareDrawOnASingleCountIsTwiceOrThriceForAFishingSpecies) {
    int fishing = -1;
    for (const auto& s : gm->monsterDatas) {
        if (s.monsterType == game::MonsterType::Fishing) {
            fishing = s.idMonster;
            break;
        }
    }
    ASSERT_GE(fishing, 0);
    for (auto [id, factor] : {std::pair{3, 2.0f}, std::pair{fishing, 3.0f}}) {
        SCOPED_TRACE(id);
        BattleArea* area = MakeArea(Centre, Table({id}, {1}, {3}));
        SpawnUntil(area, StatusBattle::MonsterRare);
        auto* rare = dynamic_cast<EnemyMonster*>(area->monsterInArea[0]);
        const game::MonsterData& s = Species(id);
        float hp = static_cast<float>(s.hp * 2) * 0.1f + static_cast<float>(s.hp);
        if (rare->evolve) hp += static_cast<float>(s.hp) * 0.5f;
        EXPECT_FLOAT_EQ(rare->health, hp * factor);
    }
}

TEST_F(BattleAreas, WalkingIntoANormalGroupStartsTheBattleAtOnce) {
    std::vector<Pet*> pets = TwoPets();
    BattleArea* area = MakeArea(Centre, Table({1}, {3}, {1}));
    SpawnUntil(area, StatusBattle::MonsterNormal);
    PutHero(Centre);
    EXPECT_TRUE(area->isFight);
    EXPECT_EQ(hero->playerCombat->battleArea, area);
    EXPECT_EQ(gc->gameState, game::GameState::None) << "a normal battle leaves the state alone";
    for (EnemyMonster* m : Wild(area)) {
        EXPECT_EQ(m->statePet, StatePet::Fight);
        EXPECT_TRUE(m->monsterTarget == pets[0] || m->monsterTarget == pets[1]);
    }
    for (Pet* p : pets) {
        EXPECT_EQ(p->statePet, StatePet::Fight);
        EXPECT_NE(std::find(area->monsterInArea.begin(), area->monsterInArea.end(), p->monsterTarget),
                  area->monsterInArea.end());
    }
}

TEST_F(BattleAreas, NothingStartsWhileTheGameIsBusy) {
    TwoPets();
    BattleArea* area = MakeArea(Centre, Table({1}, {2}, {1}));
    SpawnUntil(area, StatusBattle::MonsterNormal);
    gc->SetGameState(game::GameState::UIShow);
    PutHero(Centre);
    EXPECT_FALSE(area->isFight);
    gc->SetGameState(game::GameState::None);
    Frames(5);
    EXPECT_FALSE(area->isFight) << "the hero has to walk out and in again";
    PutHero({0, 0, 0});
    PutHero(Centre);
    EXPECT_TRUE(area->isFight);
}

TEST_F(BattleAreas, ARareMonsterIsOnlyOfferedUntilTheFightIsAccepted) {
    std::vector<Pet*> pets = TwoPets();
    BattleArea* area = MakeArea(Centre, Table({1}, {1}, {1}));
    SpawnUntil(area, StatusBattle::MonsterRare);
    auto* rare = dynamic_cast<EnemyMonster*>(area->monsterInArea[0]);
    PutHero(Centre);
    EXPECT_TRUE(area->isFight);
    EXPECT_EQ(ui->gamePlay->shownButton, game::ButtonGamePlay::FightRare);
    EXPECT_EQ(ui->gamePlay->_battleAreaRare, area);
    EXPECT_EQ(rare->statePet, StatePet::RunAround);
    PutHero({0, 0, 0});
    EXPECT_FALSE(area->isFight);
    EXPECT_EQ(ui->gamePlay->shownButton, game::ButtonGamePlay::None);

    // Accepted (the HUD's button after its video), the fight goes on when he leaves.
    PutHero(Centre);
    area->playerCombat = hero->playerCombat;
    hero->playerCombat->FightRare(area);
    EXPECT_EQ(gc->gameState, game::GameState::OnBattle);
    EXPECT_EQ(rare->statePet, StatePet::Fight);
    EXPECT_EQ(pets[0]->monsterTarget, rare);
    PutHero({0, 0, -3});
    EXPECT_EQ(rare->statePet, StatePet::Fight);
    EXPECT_EQ(pets[1]->statePet, StatePet::Fight);
    EXPECT_EQ(gc->gameState, game::GameState::OnBattle);
}

// A rare monster is fought only after a video. One that nobody takes on gives way
// to a new group after a while, or a player who watches no videos would see his
// areas turn rare one by one and stay so, with nothing left to fight.
TEST_F(BattleAreas, AnUnfoughtRareMonsterGivesWayToANewGroup) {
    TwoPets();
    BattleArea* area = MakeArea(Centre, Table({1}, {2}, {1}));
    SpawnUntil(area, StatusBattle::MonsterRare);
    auto* rare = dynamic_cast<EnemyMonster*>(area->monsterInArea[0]);

    // Offered to the hero standing in the area: it waits for him.
    PutHero(Centre);
    Seconds(BattleArea::RareStayTime + 5.0f);
    EXPECT_EQ(area->statusBattle, StatusBattle::MonsterRare);
    EXPECT_EQ(area->monsterInArea[0], rare);

    // Left alone, it goes after its time, back to its pool, and a group is drawn.
    PutHero({0, 0, 0});
    Seconds(BattleArea::RareStayTime - 1.0f);
    EXPECT_EQ(area->statusBattle, StatusBattle::MonsterRare);
    Seconds(2.0f);
    // A fresh draw (its monsters may come from the same pooled nodes).
    EXPECT_NE(area->statusBattle, StatusBattle::Clear) << "the next group comes at once";
    EXPECT_FALSE(area->monsterInArea.empty());
    EXPECT_TRUE(area->statusBattle == StatusBattle::MonsterNormal || area->RareLeft() > BattleArea::RareStayTime - 1.5f);
}

TEST_F(BattleAreas, AnAcceptedRareFightStopsTheRareClock) {
    TwoPets();
    BattleArea* area = MakeArea(Centre, Table({1}, {2}, {30}));
    SpawnUntil(area, StatusBattle::MonsterRare);
    auto* rare = dynamic_cast<EnemyMonster*>(area->monsterInArea[0]);
    PutHero(Centre);
    area->playerCombat = hero->playerCombat;
    hero->playerCombat->FightRare(area);
    PutHero({0, 0, -3});  // the offer is withdrawn, the fight goes on
    const float left = area->RareLeft();
    Seconds(3.0f);
    ASSERT_EQ(rare->statePet, StatePet::Fight);
    EXPECT_FLOAT_EQ(area->RareLeft(), left) << "a rare monster in a fight does not leave";
}

// A pet beaten in a battle and brought back before it ends (a healing point, the
// healing button, the revive screen) fights on. Left following the hero, the
// pets of a rare fight the hero had walked out of were struck down one by one
// and never struck back: the fight, and the game's battle state that shuts every
// other area, never ended.
TEST_F(BattleAreas, APetBroughtBackWhileABattleRunsJoinsIt) {
    std::vector<Pet*> pets = TwoPets();
    struct Case {
        const char* name;
        StatusBattle kind;
        Vector3 centre;
    };
    for (const Case& c : {Case{"a normal group, the hero inside", StatusBattle::MonsterNormal, Centre},
                          Case{"an accepted rare fight, the hero gone", StatusBattle::MonsterRare, {0, 0, -12}}}) {
        SCOPED_TRACE(c.name);
        BattleArea* area = MakeArea(c.centre, Table({1}, {2}, {30}));
        SpawnUntil(area, c.kind);
        PutHero(c.centre);
        if (c.kind == StatusBattle::MonsterRare) {
            area->playerCombat = hero->playerCombat;
            hero->playerCombat->FightRare(area);
            PutHero({0, 0, 0});
        }
        ASSERT_EQ(hero->playerCombat->battleArea, area);
        game::MySquad& slot = gm->squadPetUse[0];
        slot.monster->TakeDamage(1e9f);
        ASSERT_EQ(hero->playerCombat->PetAlive().size(), 1u);
        hero->playerCombat->OnHealthArea();

        auto* back = dynamic_cast<Pet*>(slot.monster);
        ASSERT_NE(back, nullptr);
        ASSERT_FALSE(back->dead);
        EXPECT_EQ(back->statePet, StatePet::Fight);
        ASSERT_NE(back->monsterTarget, nullptr);
        const auto alive = area->MonsterAlive();
        EXPECT_NE(std::find(alive.begin(), alive.end(), back->monsterTarget), alive.end());

        // Over: the pets of the next case start from following the hero.
        for (MonsterControl* m : alive) m->TakeDamage(1e9f);
        ASSERT_EQ(area->statusBattle, StatusBattle::Clear);
        EXPECT_EQ(gc->gameState, game::GameState::None);
    }
}

TEST_F(BattleAreas, AnOpponentThatDiesIsReplacedByAnotherLivingOne) {
    std::vector<Pet*> pets = TwoPets();
    BattleArea* area = MakeArea(Centre, Table({1}, {3}, {1}));
    SpawnUntil(area, StatusBattle::MonsterNormal);
    PutHero(Centre);
    std::vector<EnemyMonster*> wild = Wild(area);

    // Kill the pets' opponents one by one: each pet takes another living monster.
    MonsterControl* first = pets[0]->monsterTarget;
    first->TakeDamage(10000);
    for (Pet* p : pets) {
        ASSERT_NE(p->monsterTarget, nullptr);
        EXPECT_FALSE(p->monsterTarget->dead);
    }
    for (EnemyMonster* m : wild) {
        if (!m->dead) m->TakeDamage(10000);
    }
    // Nobody left: the pets follow the hero again.
    for (Pet* p : pets) {
        EXPECT_EQ(p->statePet, StatePet::RunFollow);
        EXPECT_EQ(p->targetAttack, hero->main);
    }
}

TEST_F(BattleAreas, AMonsterWhosePetDiesTakesAnotherOrWandersWhenNoneIsLeft) {
    std::vector<Pet*> pets = TwoPets();
    BattleArea* area = MakeArea(Centre, Table({1}, {2}, {1}));
    SpawnUntil(area, StatusBattle::MonsterNormal);
    PutHero(Centre);
    std::vector<EnemyMonster*> wild = Wild(area);
    Pet* victim = dynamic_cast<Pet*>(wild[0]->monsterTarget);
    ASSERT_NE(victim, nullptr);
    Pet* other = victim == pets[0] ? pets[1] : pets[0];
    victim->TakeDamage(100000);
    EXPECT_TRUE(victim->dead);
    for (EnemyMonster* m : wild) EXPECT_EQ(m->monsterTarget, other);
    other->TakeDamage(100000);
    for (EnemyMonster* m : wild) {
        EXPECT_EQ(m->statePet, StatePet::RunAround);
        EXPECT_EQ(m->monsterTarget, nullptr);
    }
}

TEST_F(BattleAreas, AClearedAreaWaitsThirtySecondsThenANewGroupArrivesInSmoke) {
    std::vector<Pet*> pets = TwoPets();
    BattleArea* area = MakeArea(Centre, Table({1}, {2}, {1}));
    SpawnUntil(area, StatusBattle::MonsterNormal);
    PutHero(Centre);
    int dropped = 0;
    for (EnemyMonster* m : Wild(area)) {
        dropped += EnemyMonster::CoinFall(1.0f, m->rare, m->evolve, m->levelMonster);
        m->TakeDamage(10000);
    }
    EXPECT_EQ(area->statusBattle, StatusBattle::Clear);
    EXPECT_FALSE(area->isFight);
    EXPECT_FALSE(area->sCollider->Enabled());
    EXPECT_EQ(area->playerCombat, nullptr);
    EXPECT_EQ(area->TotalCoinFall(), dropped);
    EXPECT_EQ(hero->playerCombat->battleArea, nullptr);
    for (Pet* p : pets) EXPECT_EQ(p->statePet, StatePet::RunFollow);

    // The hero standing in it is ignored until the next group.
    PutHero({0, 0, 0});
    PutHero(Centre);
    EXPECT_FALSE(area->isFight);
    const int smokeBefore = Spawned(game::PoolManager::ins->poolCoin, "smokeExplo");
    Seconds(29.5f);
    EXPECT_EQ(area->statusBattle, StatusBattle::Clear);
    Seconds(0.6f);
    ASSERT_NE(area->statusBattle, StatusBattle::Clear);
    EXPECT_EQ(Spawned(game::PoolManager::ins->poolCoin, "smokeExplo") - smokeBefore,
              static_cast<int>(area->monsterInArea.size()));
    EXPECT_EQ(area->TotalCoinFall(), 0);
    // The volume is back on, and the hero inside is noticed.
    EXPECT_TRUE(area->sCollider->Enabled());
    Frames(2);
    EXPECT_TRUE(area->isFight);
    Seconds(2.1f);
    EXPECT_EQ(Spawned(game::PoolManager::ins->poolCoin, "smokeExplo"), smokeBefore) << "puffs last 2 s";
}

TEST_F(BattleAreas, WalkingOutEndsTheBattleAndTheGroupHealsAndWandersAgain) {
    std::vector<Pet*> pets = TwoPets();
    BattleArea* area = MakeArea(Centre, Table({1}, {2}, {1}));
    SpawnUntil(area, StatusBattle::MonsterNormal);
    PutHero(Centre);
    std::vector<EnemyMonster*> wild = Wild(area);
    std::vector<float> start;
    for (EnemyMonster* m : wild) {
        start.push_back(m->health);
        m->TakeDamage(m->health * 0.5f);
    }
    PutHero({0, 0, 0});
    EXPECT_FALSE(area->isFight);
    for (EnemyMonster* m : wild) {
        EXPECT_EQ(m->statePet, StatePet::RunAround);
        EXPECT_EQ(m->monsterTarget, nullptr);
        EXPECT_TRUE(m->onDead.empty());
        EXPECT_FLOAT_EQ(m->WanderClock(), m->wanderTimer) << "a new goal at the next tick";
    }
    for (Pet* p : pets) EXPECT_EQ(p->statePet, StatePet::RunFollow);
    Seconds(2.5f);
    for (size_t i = 0; i < wild.size(); ++i) EXPECT_FLOAT_EQ(wild[i]->health, start[i]);

    // Back in: a new battle against the same, healed group.
    PutHero(Centre);
    EXPECT_TRUE(area->isFight);
    for (EnemyMonster* m : wild) EXPECT_EQ(m->statePet, StatePet::Fight);
}

TEST_F(BattleAreas, AMonsterTakenFromThePoolAgainWandersWhereItsNewAreaPutsIt) {
    // One copy, used twice: it falls in one area and is handed out again in another.
    BattleArea* first = MakeArea(Centre, Table({1}, {1}, {1}));
    EnemyMonster* m = SpawnWild(first, 1, 0, Centre + Vector3{1, 0, 0});
    Seconds(1.0f);
    ASSERT_TRUE(m->navMeshAgent->IsOnNavMesh());
    m->TakeDamage(10000);
    ASSERT_FALSE(game::PoolManager::ins->poolMonsterEnemy->IsSpawned(&m->GetNode()));
    Frames(1);

    const Vector3 there{0, 0, -12};
    const Vector3 put = there + Vector3{1, 0, 0};
    BattleArea* second = MakeArea(there, Table({1}, {1}, {1}));
    EnemyMonster* again = SpawnWild(second, 1, 0, put);
    ASSERT_EQ(again, m) << "the pool hands out the same copy";
    Frames(1);
    EXPECT_TRUE(m->navMeshAgent->IsOnNavMesh());
    EXPECT_LT(Vector3::Distance(m->GetNode().Position(), put), EnemyMonster::WanderSpeed * 2 * Step + 0.01f);
    Seconds(3.0f);
    const Vector3 p = m->GetNode().Position();
    EXPECT_LE(std::hypot(p.x - there.x, p.z - there.z), 1.75f + 1.0f) << "wandering round its new area";
}

// A beaten monster of a species already owned goes back to the pool at once; the
// same copy may then come out for another area's group while the first battle
// still runs. It fights for its new area only: the first group is beaten when its
// own members are, and the new area's monster is neither ticked nor despawned by it.
TEST_F(BattleAreas, AMonsterHandedToAnotherAreaMidBattleNoLongerCountsForTheFirst) {
    std::vector<Pet*> pets = TwoPets();
    BattleArea* first = MakeArea(Centre, Table({1}, {1}, {1}));
    EnemyMonster* a = SpawnWild(first, 1, 0, Centre + Vector3{1, 0, 0});
    EnemyMonster* b = SpawnWild(first, 1, 0, Centre + Vector3{-1, 0, 0});
    PutHero(Centre);
    ASSERT_TRUE(first->isFight);
    a->TakeDamage(10000);
    ASSERT_FALSE(game::PoolManager::ins->poolMonsterEnemy->IsSpawned(&a->GetNode()));

    const Vector3 there{0, 0, -12};
    BattleArea* second = MakeArea(there, Table({1}, {1}, {1}));
    EnemyMonster* again = SpawnWild(second, 1, 0, there + Vector3{1, 0, 0});
    ASSERT_EQ(again, a) << "the pool hands out the same copy";
    Frames(2);
    EXPECT_EQ(first->MonsterAlive(), std::vector<MonsterControl*>{b});

    b->TakeDamage(10000);
    EXPECT_EQ(first->statusBattle, StatusBattle::Clear) << "its own group is beaten";
    EXPECT_FALSE(first->isFight);
    for (Pet* p : pets) EXPECT_EQ(p->statePet, StatePet::RunFollow);
    EXPECT_EQ(second->statusBattle, StatusBattle::MonsterNormal);
    EXPECT_EQ(second->MonsterAlive(), std::vector<MonsterControl*>{again});
    EXPECT_EQ(again->statePet, StatePet::RunAround);
    EXPECT_TRUE(game::PoolManager::ins->poolMonsterEnemy->IsSpawned(&again->GetNode()));
}

// An area stands still while the map it stands in unloads. Which map that is, is
// found once and looked for again only after it left the scene: each step below
// changes the area's place or a map and says whether the area then ticks (a
// cleared area's clock counts down to its next group).
TEST_F(BattleAreas, AnAreaStandsStillWhileItsMapUnloadsWhereverItHasMoved) {
    platform::Scene& scene = game->GetScene();
    platform::Node* homeNode = scene.CreateNode("Map A");
    auto* home = &homeNode->AddComponent<game::MapController>();
    platform::Node* otherNode = scene.CreateNode("Map B");
    auto& other = otherNode->AddComponent<game::MapController>();
    platform::Node* outside = scene.CreateNode("Outside");
    BattleArea* area = MakeArea(Centre, Table({1}, {1}, {1}));
    area->GetNode().SetParent(homeNode);
    area->statusBattle = StatusBattle::Clear;

    struct Case {
        const char* what;
        std::function<void()> change;
        bool ticks;
    };
    const Case cases[] = {
        {"under its live map", [] {}, true},
        {"its map unloads", [&] { home->destroing = true; }, false},
        {"the unload is called off", [&] { home->destroing = false; }, true},
        {"moved out, the map it was found in unloads", [&] {
             area->GetNode().SetParent(outside);
             home->destroing = true;
         }, false},
        {"that map leaves the scene: no map above it", [&] { scene.DestroyImmediate(homeNode); }, true},
        {"moved under another map that unloads", [&] {
             other.destroing = true;
             area->GetNode().SetParent(otherNode);
         }, false},
        {"that map's unload is called off", [&] { other.destroing = false; }, true},
    };
    for (const Case& c : cases) {
        c.change();
        const float before = area->TimeRespawn();
        Frames(1);
        EXPECT_EQ(area->TimeRespawn() < before, c.ticks) << c.what;
    }
}

TEST_F(BattleAreas, WanderingGoalsStayNearTheCentreAndAreRedrawnEveryFewSeconds) {
    BattleArea* area = MakeArea(Centre, Table({1}, {1}, {1}));
    SpawnUntil(area, StatusBattle::MonsterNormal);
    auto* m = Wild(area)[0];
    std::set<std::pair<float, float>> goals;
    for (int i = 0; i < 60 * 12; ++i) {
        Frames(1);
        goals.insert({m->posMoveRandom.x, m->posMoveRandom.z});
        EXPECT_LE(std::hypot(m->posMoveRandom.x - Centre.x, m->posMoveRandom.z - Centre.z), 1.75f + 0.01f);
        EXPECT_GE(m->wanderTimer, 2.0f);
        EXPECT_LE(m->wanderTimer, 3.5f);
    }
    EXPECT_GE(goals.size(), 4u);
    EXPECT_LE(goals.size(), 8u);
}

}  // namespace
}  // namespace battletest
