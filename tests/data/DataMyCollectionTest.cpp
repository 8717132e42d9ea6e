/*
 * Checks the progress record of one species: experience and levels, kills towards evolution, and
 * the power worked out from them. Experience and evolution change the counters, while health and
 * attack stay as they were until CalculatorPower is called with the species' base numbers.
 * Callbacks report a level gained, an evolution offered or a rare mark set. The tests set the
 * record's public fields directly to start from a chosen state.
 */
#include "data/DataMyCollection.h"
#include "data/MonsterData.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

// Indexed by the current level: entry 0 is the cost of going from level 0 to 1. The 25 entries
// cover levels 0 to 24.
const std::vector<int> ExpTable = {16,   32,   57,   93,   169,  223,  305,  410,  584,  701,  864,  1021, 1256,
                                   1320, 1476, 1660, 1793, 1865, 2071, 2433, 2749, 2997, 3161, 3161, 3240};

struct LevelUps {
    std::vector<int> levels;
    std::function<void(int)> Callback() {
        // The callback holds a pointer to this object, so the object must outlive the calls that
        // use it.
        return [this](int level) { levels.push_back(level); };
    }
};

TEST(DataMyCollectionAddExp, RaisesAtMostOneLevelPerCallAndKeepsTheSurplus) {
    DataMyCollection c;
    LevelUps ups;
    // Level 0 costs 16, so 100 leaves 84. That would also cover the 32 of level 1, yet the second
    // level has to wait for another call.
    c.AddExp(100, ExpTable, ups.Callback());
    EXPECT_EQ(c.levelMonster, 1);
    EXPECT_EQ(c.expCurrent, 84);
    EXPECT_EQ(ups.levels, std::vector<int>{1});

    // The surplus counts at the next call: 84 + 1 covers level 1's 32 and leaves 53.
    c.AddExp(1, ExpTable, ups.Callback());
    EXPECT_EQ(c.levelMonster, 2);
    EXPECT_EQ(c.expCurrent, 53);
    EXPECT_EQ(ups.levels, (std::vector<int>{1, 2}));

    // Not enough for level 2's 57: experience piles up, no level.
    c.AddExp(3, ExpTable, ups.Callback());
    EXPECT_EQ(c.levelMonster, 2);
    EXPECT_EQ(c.expCurrent, 56);
    EXPECT_EQ(ups.levels.size(), 2u);
}

TEST(DataMyCollectionAddExp, TheCapDependsOnEvolutionAndDiscardsExperience) {
    struct Case {
        bool evolve;
        int level;
        int amount;
        int wantLevel;
        int wantExp;
        bool wantCall;
    };
    // The cap is level 14 before evolution and 24 after it. At the cap the new amount is dropped
    // and the 7 already held stays. From level 13, 7 + 5000 - 1320 leaves 3687.
    const Case cases[] = {
        {false, 14, 5000, 14, 7, false},  // at the cap: nothing changes
        {true, 24, 5000, 24, 7, false},
        {true, 14, 10, 14, 17, false},     // evolved: level 14 may still grow
        {false, 13, 5000, 14, 5007 - 1320, true},  // one level to the cap, the surplus is kept
    };
    for (const Case& k : cases) {
        DataMyCollection c;
        c.evolve = k.evolve;
        c.levelMonster = k.level;
        c.expCurrent = 7;
        LevelUps ups;
        c.AddExp(k.amount, ExpTable, ups.Callback());
        EXPECT_EQ(c.levelMonster, k.wantLevel) << "evolve " << k.evolve << " level " << k.level;
        EXPECT_EQ(c.expCurrent, k.wantExp) << "evolve " << k.evolve << " level " << k.level;
        EXPECT_EQ(!ups.levels.empty(), k.wantCall) << "evolve " << k.evolve << " level " << k.level;
    }
}

TEST(DataMyCollectionAddExp, ASurplusKeptAtTheCapCountsAgainAfterEvolution) {
    DataMyCollection c;
    c.levelMonster = 13;
    // An empty callback must be accepted even though this call gains a level. Level 13 costs 1320,
    // so 1680 of the 3000 remains.
    c.AddExp(3000, ExpTable, {});
    ASSERT_EQ(c.levelMonster, 14);
    const int kept = c.expCurrent;
    c.AddExp(1, ExpTable, {});
    EXPECT_EQ(c.expCurrent, kept);  // discarded while capped
    c.Evolve();
    c.AddExp(1, ExpTable, {});
    EXPECT_EQ(c.levelMonster, 15);
    // Evolving keeps the stored experience: 1680 + 1 - 1476 leaves 205 at level 15.
    EXPECT_EQ(c.expCurrent, kept + 1 - 1476);
}

TEST(DataMyCollectionAddExp, AShortTableNeverReadsPastItsEnd) {
    DataMyCollection c;
    c.levelMonster = 3;
    // Level 3 has no entry in a table of two, so the level must stay put however much experience
    // arrives.
    c.AddExp(1000, std::vector<int>{10, 10}, {});
    EXPECT_EQ(c.levelMonster, 3);
}

TEST(DataMyCollectionProgress, SameSpeciesKillsRareMarkAndEvolution) {
    DataMyCollection c;
    c.SetEvolveRequired(3);
    int offers = 0;
    for (int kill = 1; kill <= 4; ++kill) c.AddEvolveSame([&] { ++offers; });
    EXPECT_EQ(c.evolveAmountCurrent, 4);
    EXPECT_EQ(offers, 2);  // at the third kill and at every kill after it

    int rare = 0;
    // The second call finds the mark already set and must not report it again.
    c.RareUp([&] { ++rare; });
    c.RareUp([&] { ++rare; });
    EXPECT_TRUE(c.rareUp);
    EXPECT_EQ(rare, 1);

    c.maxHp = 50.0f;
    c.atkCurrent = 7.0f;
    c.Evolve();
    EXPECT_TRUE(c.evolve);
    EXPECT_EQ(c.evolveAmountCurrent, 0);
    EXPECT_EQ(c.maxHp, 50.0f);  // power waits for CalculatorPower
    EXPECT_EQ(c.atkCurrent, 7.0f);

    c.AddEvolveSame([&] { ++offers; });
    EXPECT_EQ(c.evolveAmountCurrent, 0);  // an evolved species counts no more
    EXPECT_EQ(offers, 2);

    // An evolved record refuses whatever the argument says; a fresh one follows the argument.
    EXPECT_FALSE(c.CanEvolve(true));
    DataMyCollection fresh;
    EXPECT_TRUE(fresh.CanEvolve(true));
    EXPECT_FALSE(fresh.CanEvolve(false));
}

TEST(DataMyCollectionPower, MatchesTheWorkedExamples) {
    MonsterData species;
    species.hp = 100;
    species.atk = 10;
    struct Case {
        int level;
        bool rare;
        bool evolve;
        MonsterType type;
        float maxHp;
        float atk;
    };
    // At level 5 the base of 100 and 10 grows by a tenth per level to 150 and 15. Rare or evolved
    // adds half of that to health once, giving 225. Attack gains a half for each: 15 + 7.5 + 7.5 =
    // 30, added rather than compounded. The Egg type multiplies both by 1.2.
    const Case cases[] = {
        {0, false, false, MonsterType::Battle, 100.0f, 10.0f},
        {5, true, false, MonsterType::Battle, 225.0f, 22.5f},
        {5, true, true, MonsterType::Battle, 225.0f, 30.0f},  // one hit-point bonus, two attack bonuses
        {5, false, true, MonsterType::Battle, 225.0f, 22.5f},
        {0, false, false, MonsterType::Egg, 120.0f, 12.0f},
    };
    for (const Case& k : cases) {
        species.monsterType = k.type;
        DataMyCollection c;
        c.levelMonster = k.level;
        c.rareUp = k.rare;
        c.evolve = k.evolve;
        // An odd value that no formula here yields, so a write to current health would show.
        c.hpCurrent = 3.0f;
        c.CalculatorPower(species, false);
        EXPECT_FLOAT_EQ(c.maxHp, k.maxHp) << "level " << k.level << " rare " << k.rare << " evolve " << k.evolve;
        EXPECT_FLOAT_EQ(c.atkCurrent, k.atk) << "level " << k.level << " rare " << k.rare << " evolve " << k.evolve;
        EXPECT_EQ(c.hpCurrent, 3.0f);  // never touched
    }
}

TEST(DataMyCollectionPower, MaxHpIsRoundedToTwoDecimalsTheWayTheSavesExpect) {
    // hp 1, level 1, rare: 1 * 0.1f * 1 + 1 = 1.1f, times 1.5 gives 1.6500001f in float
    // arithmetic; two-decimal rounding in double brings it back to 1.65f.
    MonsterData species;
    species.hp = 1;
    species.atk = 1;
    DataMyCollection c;
    c.levelMonster = 1;
    c.rareUp = true;
    c.CalculatorPower(species, false);
    const float unrounded = 1.1f + 1.1f * 0.5f;
    // Confirms that the example really needs rounding; otherwise the next check would prove
    // nothing.
    ASSERT_NE(unrounded, 1.65f);
    EXPECT_EQ(c.maxHp, 1.65f);
    EXPECT_EQ(c.atkCurrent, 1.1f + 1.1f * 0.5f);  // attack is not rounded

    // Exact halves go to the even neighbour.
    EXPECT_EQ(DataMyCollection::RoundMaxHp(0.125f), 0.12f);
    // 0.375 is exact in binary, so 37.5 hundredths is a true tie and goes to 38, just as 12.5 goes
    // to 12.
    EXPECT_EQ(DataMyCollection::RoundMaxHp(0.375f), 0.38f);
    EXPECT_EQ(DataMyCollection::RoundMaxHp(-0.125f), -0.12f);
    EXPECT_EQ(DataMyCollection::RoundMaxHp(2.675f), 2.67f);  // 2.675f is just below the half
    // Times 100 this is 1e19, beyond a signed 64-bit integer, so rounding must not pass through
    // one.
    EXPECT_EQ(DataMyCollection::RoundMaxHp(1e17f), 1e17f);
}

TEST(DataMyCollectionPower, TestModeGivesEveryMonsterTheSameNumbers) {
    MonsterData species;
    species.hp = 100;
    species.atk = 10;
    DataMyCollection c;
    c.levelMonster = 9;
    // Level 9 would normally give 190 health and 19 attack. Test mode ignores level and species,
    // and also fills current health, which the normal path leaves alone.
    c.CalculatorPower(species, true);
    EXPECT_EQ(c.atkCurrent, 30.0f);
    EXPECT_EQ(c.maxHp, 1000.0f);
    EXPECT_EQ(c.hpCurrent, 1000.0f);
}

TEST(DataMyCollectionState, ResetReviveAndDead) {
    DataMyCollection c;
    c.levelMonster = 4;
    c.expCurrent = 9;
    c.rareUp = c.evolve = true;
    c.evolveAmountCurrent = 2;
    c.maxHp = 80.0f;
    c.ResetData(true);
    EXPECT_TRUE(c.unlock);
    EXPECT_EQ(c.levelMonster, 0);
    EXPECT_EQ(c.expCurrent, 0);
    EXPECT_FALSE(c.rareUp || c.evolve);
    EXPECT_EQ(c.evolveAmountCurrent, 0);
    EXPECT_EQ(c.maxHp, 0.0f);

    // ResetData cleared the maximum, and Revive copies it into current health, so it has to be set
    // again first.
    c.maxHp = 40.0f;
    c.Revive();
    EXPECT_EQ(c.hpCurrent, 40.0f);
    c.hpCurrent = 0.0f;
    EXPECT_TRUE(c.Dead());
    // Any health above zero counts as alive, however small.
    c.hpCurrent = 0.01f;
    EXPECT_FALSE(c.Dead());
}

}  // namespace
}  // namespace game
