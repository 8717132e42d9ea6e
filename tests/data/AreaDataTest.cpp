/*
 * Checks how an area's spawn table is turned into a group size, a species and a level. Each table
 * holds three optional lists, in the order counts, species, levels, and each draw takes one entry
 * from its own list. The species draw also takes the catalogue size, because a listed id may lie
 * outside the catalogue. Seeded generators keep the results repeatable.
 */
#include "data/AreaData.h"
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

TEST(AreaDataRandom, EmptyAndSingleTables) {
    platform::Random random(7);
    AreaData none;
    // One table has no lists and the other has lists without entries; both must give the same
    // fallbacks: species 0, count 1, level 1.
    AreaData empty{std::vector<int>{}, std::vector<int>{}, std::vector<int>{}};
    for (const AreaData* table : {&none, &empty}) {
        EXPECT_EQ(table->IdMonsterRandom(10, random), 0);
        EXPECT_EQ(table->NumberRandom(random), 1);
        EXPECT_EQ(table->LevelRandom(random), 1);
        // A rare draw on an empty table uses count 0 and level index -1.
        EXPECT_EQ(table->MaxNumber(), 0);
        EXPECT_EQ(table->MaxLevel(), 0);
    }
    // Three different values show that no draw reads a neighbouring list.
    AreaData single{std::vector<int>{4}, std::vector<int>{3}, std::vector<int>{9}};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(single.NumberRandom(random), 4);
        EXPECT_EQ(single.LevelRandom(random), 9);
        EXPECT_EQ(single.IdMonsterRandom(10, random), 3);
    }
}

TEST(AreaDataRandom, DrawsEveryEntryAndNothingElse) {
    platform::Random random(11);
    // Species 0 and 5 both lie inside the catalogue of 10 passed below, so they must come back
    // unchanged.
    AreaData table{std::vector<int>{2, 3}, std::vector<int>{0, 5}, std::vector<int>{4, 6}};
    std::set<int> numbers, species, levels;
    for (int i = 0; i < 200; ++i) {
        numbers.insert(table.NumberRandom(random));
        species.insert(table.IdMonsterRandom(10, random));
        levels.insert(table.LevelRandom(random));
    }
    EXPECT_EQ(numbers, (std::set<int>{2, 3}));
    EXPECT_EQ(species, (std::set<int>{0, 5}));
    EXPECT_EQ(levels, (std::set<int>{4, 6}));
    EXPECT_EQ(table.MaxNumber(), 3);
    EXPECT_EQ(table.MaxLevel(), 6);
}

TEST(AreaDataRandom, SpeciesOutsideTheCatalogueBecomeARandomSpecies) {
    // 12 is past a catalogue of 3; -4 can only come from a damaged save and must not be
    // used as an index either.
    platform::Random random(3);
    for (int bad : {12, -4}) {
        AreaData table{std::nullopt, std::vector<int>{bad}, std::nullopt};
        std::set<int> seen;
        // Seeing 0, 1 and 2 rules out clamping, which would give the same id each time.
        for (int i = 0; i < 100; ++i) seen.insert(table.IdMonsterRandom(3, random));
        EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << bad;
    }
}

}  // namespace
}  // namespace game
