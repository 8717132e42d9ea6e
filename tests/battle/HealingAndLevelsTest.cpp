// Healing in tenth steps, and the numbers a wild monster gets from its level,
// stage, rarity and the map it lives on.
#include "BattleFixture.h"

#include "ui/HealthBar.h"
#include "ui/InfoMonsterUI.h"
#include "platform/ui/Text.h"
#include "ui/LevelUIMonster.h"

#include <vector>

namespace battletest {
namespace {

using game::EnemyMonster;
using game::Pet;

// Checks healing over time and the numbers given to wild monsters by driving real pets and
// monsters frame by frame. A healing test sets a health value, passes `Recorder()` to `Healling`
// and calls `Run`, which steps the game and then `clock`, so each reported value is paired with
// the time before its frame. Healing tests must therefore use `Run`, since `Frames` alone would
// leave the times standing still. The number tests need no time: they set up map and species
// first, spawn, and read the result at once.
class HealingAndLevels : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // With the default radius of 3 the area covers z from 7 to 13, so the hero at the origin
        // stays outside it.
        area = MakeArea({0, 0, 10}, Table({1}, {1}, {1}));
    }

    // Healing values with the time each arrived, starting now.
    struct Heal {
        float value;
        float at;
    };
    std::vector<Heal> heals;
    float clock = 0.0f;
    std::function<void(float)> Recorder() {
        // The closure captures `this` and reads `clock` when a value arrives, not when the
        // recorder is made.
        return [this](float v) { heals.push_back({v, clock}); };
    }
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame: 1.3 s is 78 frames, where plain truncation
        // could lose one to float error.
        for (int i = 0; i < static_cast<int>(seconds / Step + 0.5f); ++i) {
            Frames(1);
            clock += Step;
        }
    }

    game::BattleArea* area = nullptr;
};

TEST_F(HealingAndLevels, AHurtPetHealsInTenthsEveryFifthOfASecondThenHidesItsBar) {
    Pet* pet = SpawnPet(0, 0);
    game::DataMyCollection& record = Record(0);
    // Set after `SpawnPet`, which computes the record itself while its `maxHp` is still zero or
    // less.
    record.maxHp = 100;
    record.hpCurrent = 30;
    pet->Healling(Recorder());
    EXPECT_TRUE(pet->barInfoMonster->healthBar->GetNode().ActiveSelf());
    // Seven steps fall at 0, 0.2 … 1.2 s; the closing report is due at about 1.4 s, so the bar
    // must still be showing here.
    Run(1.3f);
    std::vector<float> values;
    for (const Heal& h : heals) values.push_back(h.value);
    // The last step lands on the maximum; the routine then clamps and reports it again.
    EXPECT_EQ(values, (std::vector<float>{40, 50, 60, 70, 80, 90, 100}));
    for (size_t i = 0; i < heals.size(); ++i) EXPECT_NEAR(heals[i].at, 0.2f * static_cast<float>(i), 1.5f * Step);
    EXPECT_TRUE(pet->barInfoMonster->healthBar->GetNode().ActiveSelf());
    Run(0.25f);
    ASSERT_EQ(heals.size(), 8u);
    EXPECT_FLOAT_EQ(heals.back().value, 100.0f);
    EXPECT_FLOAT_EQ(record.hpCurrent, 100.0f);
    EXPECT_FLOAT_EQ(pet->health, 100.0f);
    EXPECT_FALSE(pet->barInfoMonster->healthBar->GetNode().ActiveSelf());
}

TEST_F(HealingAndLevels, TheLastStepMayPassTheMaximumAndIsClamped) {
    Pet* pet = SpawnPet(0, 0);
    Record(0).maxHp = 100;
    Record(0).hpCurrent = 95;
    pet->Healling(Recorder());
    Run(0.5f);
    // From 95 a step of 10 reports 105 unclamped, and 100 follows a fifth of a second later.
    ASSERT_EQ(heals.size(), 2u);
    EXPECT_FLOAT_EQ(heals[0].value, 105.0f);
    EXPECT_FLOAT_EQ(heals[1].value, 100.0f);
    EXPECT_FLOAT_EQ(Record(0).hpCurrent, 100.0f);
}

TEST_F(HealingAndLevels, NeitherAFullNorADeadPetStartsHealing) {
    Pet* pet = SpawnPet(0, 0);
    // The pet is still at full health, so this call covers the full case; the next one covers the
    // dead case with health to regain.
    pet->Healling(Recorder());
    Record(0).hpCurrent = 10;
    pet->dead = true;
    pet->Healling(Recorder());
    Run(0.5f);
    EXPECT_TRUE(heals.empty());
    EXPECT_FLOAT_EQ(Record(0).hpCurrent, 10.0f);
}

TEST_F(HealingAndLevels, AWildMonsterHealsToTheHealthItStartedWith) {
    EnemyMonster* monster = SpawnWild(area, 1, 0, {0, 0, 10});
    const float start = monster->health;
    ASSERT_FLOAT_EQ(monster->barInfoMonster->healthBar->maxHealth, start);
    // Changed only after `start` is taken, because the bar's maximum has to stay the spawn value
    // that healing returns to.
    monster->health = start * 0.35f;
    monster->Healling(Recorder());
    Run(2.0f);
    EXPECT_FLOAT_EQ(monster->health, start);
    EXPECT_TRUE(monster->MonsterMaxHp());
    EXPECT_FALSE(monster->barInfoMonster->healthBar->GetNode().ActiveSelf());
    // 35 % → 45 … 95, then 105 % and the clamp.
    EXPECT_EQ(heals.size(), 8u);
}

TEST_F(HealingAndLevels, StoppingAHealKeepsWhatItReachedAndHidesTheBar) {
    Pet* pet = SpawnPet(0, 0);
    Record(0).maxHp = 100;
    Record(0).hpCurrent = 10;
    // An empty callback must be accepted, and the health still has to rise without a listener.
    pet->Healling({});
    Run(0.3f);  // two steps
    pet->StopHealing();
    // Long enough for five more steps, so a routine that kept running would lift the health above
    // 30.
    Run(1.0f);
    EXPECT_FLOAT_EQ(Record(0).hpCurrent, 30.0f);
    EXPECT_FALSE(pet->barInfoMonster->healthBar->GetNode().ActiveSelf());
}

// With a species of attack 20 and 100 hit points.
TEST_F(HealingAndLevels, AWildMonstersLevelStageAndMapSetItsNumbers) {
    struct Case {
        const char* map;
        bool evolve;
        float atk;
        float health;
    } cases[] = {
        {"World 2", false, 28.0f, 140.0f},
        {"World 2", true, 38.0f, 190.0f},
        {"World 1", false, 21.0f, 105.0f},
        {"World 1", true, 28.5f, 142.5f},
    };
    Species(3).atk = 20;
    Species(3).hp = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.map) + (c.evolve ? " evolved" : ""));
        // The name has to be set before spawning, since the numbers are read straight afterwards.
        // Index 4 gives 1.4 times the base, an evolved monster 1.9 times, and "World 1" takes
        // three quarters of that: 20 becomes 28, then 21.
        mapNode->SetName(c.map);
        EnemyMonster* monster = SpawnWild(area, 3, 4, {0, 0, 10}, c.evolve);
        EXPECT_FLOAT_EQ(monster->atk, c.atk);
        EXPECT_FLOAT_EQ(monster->health, c.health);
        EXPECT_FLOAT_EQ(monster->barInfoMonster->healthBar->maxHealth, c.health);
        // Shown from 1.
        EXPECT_EQ(monster->barInfoMonster->levelUiMonster->txtLevel->text, "5");
        EXPECT_EQ(monster->barInfoMonster->levelUiMonster->Border(), c.evolve ? 2 : 0);
    }
}

TEST_F(HealingAndLevels, TheStartersSpeciesIsWeakerInTheWild) {
    mapNode->SetName("World 1");
    EnemyMonster* monster = SpawnWild(area, 0, 0, {0, 0, 10});
    // The subtraction comes before the map's factor: an attack of 20 would give 15 × 0.75 = 11.25,
    // not 15 − 5 = 10.
    EXPECT_FLOAT_EQ(monster->atk, (static_cast<float>(Species(0).atk) - 5.0f) * 0.75f);
    EXPECT_FLOAT_EQ(monster->health, (static_cast<float>(Species(0).hp) - 10.0f) * 0.75f);
}

TEST_F(HealingAndLevels, RareNumbersAreTakenAsGivenExceptOnTheFirstMap) {
    for (const char* name : {"World 2", "World 1"}) {
        SCOPED_TRACE(name);
        mapNode->SetName(name);
        EnemyMonster* monster = SpawnWild(area, 3, 0, {0, 0, 10});
        monster->rare = true;
        // Replaces the numbers set at spawning; on "World 1" 40 and 400 become 30 and 300, while
        // the level stays as passed.
        monster->SetPowerRare(40.0f, 400.0f, 5);
        const float factor = std::string(name) == "World 1" ? 0.75f : 1.0f;
        EXPECT_FLOAT_EQ(monster->atk, 40.0f * factor);
        EXPECT_FLOAT_EQ(monster->health, 400.0f * factor);
        EXPECT_EQ(monster->levelMonster, 5);
        EXPECT_EQ(monster->barInfoMonster->healthBar->Border(), 1);
    }
}

}  // namespace
}  // namespace battletest
