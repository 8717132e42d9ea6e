// How a monster delivers its attack: the close-combat and bullet tables of every
// kind and stage, and the cadence of attacks within reach.
#include "BattleFixture.h"

#include "battle/BulletMonster.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace battletest {
namespace {

using game::EnemyMonster;
using game::MonsterControl;
using game::Pet;
using platform::Vector3;

// Species of the shipped catalogue by how they attack (checked below).
constexpr int SingleClose = 0;  // Sproutpup
constexpr int DoubleClose = 5;  // Twiglet: two half hits per attack
constexpr int Ranged = 2;       // Bumblet
// Fires two bullets at either stage: a sixth of the attack each at the first, half each once
// evolved.
constexpr int Moai = 16;        // Inklet
// Fires one bullet of half the attack at the first stage and two such bullets once evolved.
constexpr int Tirock = 25;      // Candlekin

struct Shot {
    std::string bullet;  // the template: "Bullet <species> <stage>"
    float atk;
};

// Most tests here set `monsterTarget` and call `DealDamage` directly, so an attack can be examined
// without waiting for a fight. The tests of flight and cadence run frames instead.
class MonsterCombat : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        area = MakeArea({0, 0, 10}, Table({1}, {1}, {1}));
    }

    // Lists the bullets now spawned in the effect pool. Sparks and impacts share that pool, so
    // nodes without a `BulletMonster` are passed over.
    std::vector<Shot> Shots() {
        std::vector<Shot> shots;
        for (platform::Node* node : game::PoolManager::ins->effect->Spawned()) {
            if (auto* bullet = node->GetComponent<game::BulletMonster>()) shots.push_back({node->Name(), bullet->atk});
        }
        // Ordering by attack frees the index-by-index comparisons from the pool's order; the
        // expected lists must be ascending too.
        std::sort(shots.begin(), shots.end(), [](const Shot& a, const Shot& b) { return a.atk < b.atk; });
        return shots;
    }

    // A pet of `id` at `stage` with attack `atk`, facing a sturdy wild opponent.
    Pet* PetAgainstWild(int id, bool evolved, float atk, EnemyMonster*& opponent) {
        // The stage has to be set before the power is calculated. The calculation is done here
        // because `SpawnPet` skips it once `maxHp` is above zero, which would leave an earlier
        // stage's numbers in the record.
        Record(id).evolve = evolved;
        Record(id).CalculatorPower();
        Record(id).Revive();
        Pet* pet = SpawnPet(0, id, {0, 0, 0});
        // Overrides the attack the pet got on spawning, so the expected damage does not depend on
        // the catalogue.
        pet->atk = atk;
        opponent = SpawnWild(area, 1, 0, {1, 0, 0});
        opponent->health = 1000;
        // Giving the target directly lets `DealDamage` work at once, with no frame run and no
        // `OnFight`.
        pet->monsterTarget = opponent;
        return pet;
    }

    game::BattleArea* area = nullptr;
};

// Guards the species constants: if the content changes a kind, this test points to the constant
// rather than to the damage tables built on it.
TEST_F(MonsterCombat, TheCatalogueHasTheKindsTheseTablesUse) {
    EXPECT_EQ(Species(SingleClose).RangeAttack(false), game::RangeAttack::CloseCombat);
    EXPECT_FALSE(Species(SingleClose).DoubleAttack(false));
    EXPECT_TRUE(Species(DoubleClose).DoubleAttack(false));
    EXPECT_EQ(Species(Ranged).RangeAttack(false), game::RangeAttack::Ranged);
    EXPECT_EQ(Species(Moai).variant, game::MonsterVariant::Moai);
    EXPECT_EQ(Species(Tirock).variant, game::MonsterVariant::Tirock);
}

TEST_F(MonsterCombat, CloseCombatHitsTakeTheAttackOrHalfForADoubleAttack) {
    struct Case {
        int species;
        float expectedLoss;
    } cases[] = {{SingleClose, 10.0f}, {DoubleClose, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.species);
        EnemyMonster* opponent = nullptr;
        Pet* pet = PetAgainstWild(c.species, false, 10.0f, opponent);
        // Counted before the hit because no frame runs between the cases, so the spark of the
        // previous case can still be in the pool.
        const int hits = Spawned(game::PoolManager::ins->effect, "hitEffect");
        pet->DealDamage();
        // An attack of 10 leaves 990 after a single hit, and 995 after one call for a double
        // attack, as each call delivers only one of its two halves.
        EXPECT_FLOAT_EQ(opponent->health, 1000.0f - c.expectedLoss);
        // The spark shows halfway between the two, at hit height.
        EXPECT_EQ(Spawned(game::PoolManager::ins->effect, "hitEffect"), hits + 1);
    }
}

TEST_F(MonsterCombat, PetsShootByTheirRecordsStage) {
    struct Case {
        int species;
        bool evolved;
        std::vector<float> bullets;
    } cases[] = {
        {Ranged, false, {12}}, {Ranged, true, {12}}, {Moai, false, {2, 2}},
        {Moai, true, {6, 6}},  {Tirock, false, {6}}, {Tirock, true, {6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.species) + (c.evolved ? " evolved" : ""));
        // Bullets of the previous case have had no frame in which to fly and land; left in the
        // pool, they would be counted again.
        game::PoolManager::ins->effect->DespawnAll();
        EnemyMonster* opponent = nullptr;
        Pet* pet = PetAgainstWild(c.species, c.evolved, 12.0f, opponent);
        pet->DealDamage();
        std::vector<Shot> shots = Shots();
        ASSERT_EQ(shots.size(), c.bullets.size());
        // Pets use the bullet of their own stage, so an evolved species 16 fires "Bullet 16 2".
        const std::string bullet = "Bullet " + std::to_string(c.species) + (c.evolved ? " 2" : " 1");
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_FLOAT_EQ(shots[i].atk, c.bullets[i]);
            EXPECT_EQ(shots[i].bullet, bullet);
        }
        EXPECT_FLOAT_EQ(opponent->health, 1000.0f) << "a bullet hurts on impact, not when fired";
    }
}

// The contrast with pets is the evolved ranged species: a pet fires "Bullet 2 2", a wild monster
// "Bullet 2 1". The two variants use their own stage's bullet in both cases.
TEST_F(MonsterCombat, WildMonstersShootTheFirstStagesBulletUnlessTheyAreAVariant) {
    struct Case {
        int species;
        bool evolved;
        std::vector<float> bullets;
        std::string bullet;
    } cases[] = {
        {Ranged, true, {12}, "Bullet 2 1"},
        {Moai, false, {2, 2}, "Bullet 16 1"},
        {Moai, true, {6, 6}, "Bullet 16 2"},
        {Tirock, false, {6}, "Bullet 25 1"},
        {Tirock, true, {6, 6}, "Bullet 25 2"},
    };
    Pet* pet = SpawnPet(0, SingleClose, {0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bullet);
        game::PoolManager::ins->effect->DespawnAll();
        EnemyMonster* monster = SpawnWild(area, c.species, 0, {2, 0, 0}, c.evolved);
        // Must follow `SpawnWild`, whose `OnSpawn` works out the attack from species, level and
        // stage.
        monster->atk = 12.0f;
        monster->monsterTarget = pet;
        monster->DealDamage();
        std::vector<Shot> shots = Shots();
        ASSERT_EQ(shots.size(), c.bullets.size());
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_FLOAT_EQ(shots[i].atk, c.bullets[i]);
            EXPECT_EQ(shots[i].bullet, c.bullet);
        }
    }
}

TEST_F(MonsterCombat, TemplatesGiveEachKindItsAgentAndCadence) {
    Pet* pet = SpawnPet(0, SingleClose, {0, 0, 0});
    EnemyMonster* wild = SpawnWild(area, 1, 0, {1, 0, 0});
    // Both casts are needed, because a braced list in a range-based for must have elements of a
    // single type.
    for (MonsterControl* monster : {static_cast<MonsterControl*>(pet), static_cast<MonsterControl*>(wild)}) {
        SCOPED_TRACE(monster->GetNode().Name());
        const platform::NavAgent& agent = *monster->navMeshAgent;
        EXPECT_FLOAT_EQ(agent.angularSpeed, 1800.0f);
        EXPECT_EQ(agent.avoidanceQuality, platform::NavAgent::MediumQuality);
        EXPECT_FLOAT_EQ(agent.radius, 0.2f);
        EXPECT_FLOAT_EQ(agent.height, 1.0f);
        EXPECT_FLOAT_EQ(monster->delayFightBase, 1.5f);
        EXPECT_EQ(monster->animator, monster->GetNode().GetComponent<platform::Animator>());
    }
    EXPECT_FLOAT_EQ(pet->navMeshAgent->acceleration, 20.0f);
    // A wild monster keeps the agent's own acceleration.
    EXPECT_FLOAT_EQ(wild->navMeshAgent->acceleration, platform::NavAgent().acceleration);
    EXPECT_FLOAT_EQ(wild->wanderRadius, 1.5f);
    EXPECT_FLOAT_EQ(wild->wanderTimer, 2.5f);
}

TEST_F(MonsterCombat, ABulletFliesToItsTargetHitsOnceAndGoesBack) {
    Pet* pet = SpawnPet(0, SingleClose, {0, 0, 0});
    EnemyMonster* monster = SpawnWild(area, Ranged, 0, {4, 0, 0});
    monster->atk = 7.0f;
    monster->monsterTarget = pet;
    // A pet's health is read from its collection record, which is where the damage shows up.
    const float before = Record(SingleClose).hpCurrent;
    monster->DealDamage();
    ASSERT_EQ(Shots().size(), 1u);
    // Bumblet's bullet: 6 units a second over about 4 units.
    Seconds(0.3f);
    // After 0.3 s the bullet has covered about 1.8 of the 4 units, so nothing may be lost yet.
    EXPECT_FLOAT_EQ(Record(SingleClose).hpCurrent, before);
    Seconds(0.6f);
    // The flight takes about 0.67 s, so by 0.9 s the bullet has landed. A loss of exactly 7 also
    // shows that it hit once only.
    EXPECT_FLOAT_EQ(Record(SingleClose).hpCurrent, before - 7.0f);
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(Spawned(game::PoolManager::ins->effect, "bulletImpact"), 1);
    // The impact effect outlives the bullet for a while, but must be back in the pool 2 s after
    // the shot.
    Seconds(1.1f);
    EXPECT_EQ(Spawned(game::PoolManager::ins->effect, "bulletImpact"), 0);
}

TEST_F(MonsterCombat, ADeadMonsterDealsNoDamage) {
    EnemyMonster* opponent = nullptr;
    Pet* pet = PetAgainstWild(SingleClose, false, 10.0f, opponent);
    pet->dead = true;
    // The first call has a target but a dead attacker; the second has a living attacker and no
    // target. Both must return without harm, so one health check at the end covers them.
    pet->DealDamage();
    pet->dead = false;
    pet->monsterTarget = nullptr;
    pet->DealDamage();
    EXPECT_FLOAT_EQ(opponent->health, 1000.0f);
}

// The first attack starts 0.2 s within reach of a new opponent, then one every
// 1.5 s within reach; walking there does not count. Each attack's hit lands at the
// stage's hit time, through the animation. The countdown runs in whole frames and
// the frame that attacks does not count down, so each wait is a frame or two longer.
TEST_F(MonsterCombat, AttacksStartAFifthOfASecondWithinReachThenEveryOneAndAHalf) {
    Pet* pet = SpawnPet(0, SingleClose, {0, 0, 0});
    // Both sides get far more health than six seconds of fighting can take, so no death cuts the
    // sequence short.
    Record(SingleClose).hpCurrent = Record(SingleClose).maxHp = 100000;
    EnemyMonster* monster = SpawnWild(area, 1, 0, {6, 0, 0});
    monster->health = 100000;
    monster->atk = 0;
    Frames(2);
    pet->OnFight(monster);
    ASSERT_EQ(pet->statePet, game::StatePet::Fight);

    // Negative means not reached yet; the loop records only the first arrival.
    float reached = -1.0f;
    std::vector<float> attacks;
    std::vector<float> hits;
    float lastHealth = monster->health;
    std::string lastState = pet->animator->CurrentState();
    const float hitTime = Species(SingleClose).GetAnimatorController(false).hitTimes.front();
    float t = 0.0f;
    while (t < 6.0f) {
        Frames(1);
        t += Step;
        // Standing still is not enough, since the pet also stands before it sets off. The stopping
        // distance must be set and the first two frames are passed over.
        if (reached < 0 && pet->navMeshAgent->stoppingDistance > 0 && !pet->IsMoving() && t > 2 * Step) reached = t;
        const std::string& state = pet->animator->CurrentState();
        // Only the change into the attack state counts, so an animation lasting many frames is
        // entered once.
        if (state == game::MonsterControl::AttackState && lastState != state) attacks.push_back(t);
        lastState = state;
        // The opponent's health falls only when a hit lands, so each drop marks the hit's time to
        // within a frame.
        if (monster->health < lastHealth) hits.push_back(t);
        lastHealth = monster->health;
    }
    // Also fails if `reached` is still -1, which would make the differences below meaningless.
    ASSERT_GT(reached, 0.3f) << "the pet should have walked first";
    ASSERT_GE(attacks.size(), 3u);
    // The extra `Step` is the attacking frame that does not count down; the tolerance of one and a
    // half frames covers sampling once per frame.
    EXPECT_NEAR(attacks[0] - reached, 0.2f + Step, 1.5f * Step);
    EXPECT_NEAR(attacks[1] - attacks[0], 1.5f + Step, 1.5f * Step);
    EXPECT_NEAR(attacks[2] - attacks[1], 1.5f + Step, 1.5f * Step);
    ASSERT_GE(hits.size(), 2u);
    // Hits pair with attacks by index, which works because this species lands one hit per attack.
    EXPECT_NEAR(hits[0] - attacks[0], hitTime, 1.5f * Step);
    EXPECT_NEAR(hits[1] - attacks[1], hitTime, 1.5f * Step);
}

// A fighter facing its opponent stops turning; it must turn again when either of
// them moves or turns, or when it is given another opponent.
TEST_F(MonsterCombat, AFighterFacingItsOpponentTurnsAgainWhenEitherMovesOrItsOpponentChanges) {
    Pet* pet = SpawnPet(0, SingleClose, {0, 0, 0});
    EnemyMonster* first = SpawnWild(area, 1, 0, {3, 0, 0});
    EnemyMonster* second = SpawnWild(area, 1, 0, {0, 0, -3});
    Frames(1);
    auto degreesOff = [&](EnemyMonster* m) {
        // The height difference is dropped so that only the turn about the vertical axis is
        // measured.
        Vector3 to = m->GetNode().Position() - pet->GetNode().Position();
        to.y = 0.0f;
        const Vector3 forward = pet->GetNode().Forward();
        const float cosine = (forward.x * to.x + forward.z * to.z) / to.Magnitude();
        // Rounding can push the cosine slightly past 1, where `acos` would return NaN and fail the
        // comparison, hence the clamp.
        return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * platform::Mathf::Rad2Deg;
    };
    auto turnToward = [&](EnemyMonster* m) {
        pet->targetAttack = &m->GetNode();
        // No frame runs between these calls, so nothing but `FaceTarget` can turn the pet, and 300
        // calls leave ample room to finish.
        for (int i = 0; i < 300; ++i) pet->FaceTarget();
        return degreesOff(m);
    };
    // The first opponent stands along +x and the second along -z, so a pet that wrongly kept still
    // after the switch would be about 90 degrees off.
    EXPECT_LT(turnToward(first), 0.2f);
    // Both spawned alike and standing, so their nodes' world versions are likely
    // the same: only the opponent itself tells them apart.
    EXPECT_LT(turnToward(second), 0.2f) << "another opponent";
    // The order of these steps matters: each starts with the pet settled on `second` and changes
    // one thing. This move alone puts it about 135 degrees off.
    second->GetNode().SetPosition({-2, 0, 2});
    EXPECT_LT(turnToward(second), 0.2f) << "the opponent moved";
    pet->GetNode().SetRotation(platform::Quaternion::Euler(0, 200, 0));
    EXPECT_LT(turnToward(second), 0.2f) << "turned by code";
    // The direction to the opponent goes from (-2, 2) to (-3, -2) in x and z, about 79 degrees, so
    // the old facing cannot pass.
    pet->GetNode().SetPosition({1, 0, 4});
    EXPECT_LT(turnToward(second), 0.2f) << "moved by code";
}

TEST_F(MonsterCombat, ADoubleAttackHitsTwicePerAttackAtItsHitTimes) {
    Pet* pet = SpawnPet(0, DoubleClose, {0, 0, 0});
    Record(DoubleClose).hpCurrent = Record(DoubleClose).maxHp = 100000;
    pet->atk = 10;
    EnemyMonster* monster = SpawnWild(area, 1, 0, {1.0f, 0, 0});
    monster->health = 1000;
    // With no attack the opponent cannot wear the pet down while its hits are being counted.
    monster->atk = 0;
    pet->OnFight(monster);
    // This ends before a second attack can start, which is at least 1.5 s after the first. Two
    // half hits of 5 therefore leave 990.
    Seconds(0.2f + 1.0f + 0.1f);  // the first attack's whole animation
    EXPECT_FLOAT_EQ(monster->health, 990.0f);
}

}  // namespace
}  // namespace battletest
