// The first minutes of World 1, worked through with the game's own numbers: a new
// squad (the starter alone) must win the tutorial battle and the other battles of
// the first land, and the coins they drop must open the second land within a few
// minutes. The fight uses the battle rules: an attack starts 0.2 s after a fighter
// reaches its opponent and then every 1.5 s; the hits land at the stage's hit times;
// wild monsters on World 1 have three quarters of their level's numbers.
#include "data/GameContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace game {
namespace {

constexpr float Step = 1.0f / 60.0f;
constexpr float FirstAttack = 0.2f;
constexpr float AttackEvery = 1.5f;
constexpr float WalkToNextTarget = 1.0f;  // a pet crossing the area to its next opponent

struct Fighter {
    float hp;
    float atk;
    std::vector<float> hitTimes;  // seconds into the attack
    float nextAttack = FirstAttack;
    std::vector<std::pair<float, float>> pendingHits;  // time, damage
};

Fighter FromStage(float hp, float atk, const MonsterData& species, bool evolve) {
    Fighter f{hp, atk, species.GetAnimatorController(evolve).hitTimes, FirstAttack, {}};
    if (species.RangeAttack(evolve) == RangeAttack::Ranged) {
        // The bullet flies the stopping distance of a ranged fighter.
        for (float& t : f.hitTimes) t += 5.0f / species.Bullet(evolve)->speed;
    }
    return f;
}

// A wild monster at a level index on World 1.
Fighter Wild(const MonsterData& species, int level) {
    float atk = static_cast<float>(species.atk * level) * 0.1f + species.atk;
    float hp = static_cast<float>(species.hp * level) * 0.1f + species.hp;
    if (species.idMonster == 0) {
        atk -= 5;
        hp -= 10;
    }
    return FromStage(hp * 0.75f, atk * 0.75f, species, false);
}

// One pet against a group, every monster on the pet at once; returns the pet's health
// left (0 or less: lost) and the seconds the battle took.
std::pair<float, float> Fight(Fighter pet, std::vector<Fighter> group) {
    float t = 0.0f;
    size_t target = 0;
    auto attack = [&](Fighter& f, float now) {
        const float damage = f.atk / static_cast<float>(f.hitTimes.size());  // a double attack halves each hit
        for (float h : f.hitTimes) f.pendingHits.emplace_back(now + h, damage);
        f.nextAttack = now + AttackEvery;
    };
    while (t < 600.0f) {
        t += Step;
        if (t >= pet.nextAttack) attack(pet, t);
        for (Fighter& m : group) {
            if (m.hp > 0 && t >= m.nextAttack) attack(m, t);
        }
        for (Fighter& m : group) {
            if (m.hp <= 0) continue;
            for (auto it = m.pendingHits.begin(); it != m.pendingHits.end();) {
                if (it->first <= t) {
                    pet.hp -= it->second;
                    it = m.pendingHits.erase(it);
                } else {
                    ++it;
                }
            }
        }
        if (pet.hp <= 0) return {pet.hp, t};
        for (auto it = pet.pendingHits.begin(); it != pet.pendingHits.end();) {
            if (it->first > t) {
                ++it;
                continue;
            }
            group[target].hp -= it->second;
            it = pet.pendingHits.erase(it);
            if (group[target].hp <= 0) {
                // Hits still on their way to the beaten monster are lost.
                pet.pendingHits.clear();
                if (++target == group.size()) return {pet.hp, t};
                pet.nextAttack = t + WalkToNextTarget + FirstAttack;
                break;
            }
        }
    }
    return {pet.hp, t};
}

// The strongest group an area can spawn: its largest count, all of the toughest and
// the hardest-hitting species of its table combined, at its highest level.
std::vector<Fighter> WorstGroup(const GameContent& content, const AreaData& area, int levelIndex) {
    const auto& species = content.catalogue.monsterDatas;
    Fighter worst{0, 0, {}, FirstAttack, {}};
    for (int id : *area.idMonster) {
        Fighter f = Wild(species[id], levelIndex);
        if (f.hp > worst.hp) worst.hp = f.hp;
        if (f.atk > worst.atk) {
            worst.atk = f.atk;
            worst.hitTimes = f.hitTimes;
        }
    }
    return std::vector<Fighter>(static_cast<size_t>(area.MaxNumber()), worst);
}

// The coins a beaten normal monster pays, as its burst of flying coins delivers them.
int CoinsPaid(int levelIndex) {
    const int count = 3 * levelIndex + 3;
    const int q = count / 10, r = count % 10;
    return (count >= 10 ? 20 * q : 0) + (r >= 2 ? 2 * ((r * 70) / 100) : 0);
}

const GameContent& Content() {
    static const GameContent content = GameContent::Load(std::string(TAMERLANDS_SOURCE_DIR) + "/content");
    return content;
}

Fighter Starter(int level) {
    const GameContent& content = Content();
    DataMyCollection record = content.catalogue.myCollectionDatas[0];
    record.levelMonster = level;
    record.CalculatorPower(content.catalogue.monsterDatas[0], false);
    return FromStage(record.maxHp, record.atkCurrent, content.catalogue.monsterDatas[0], false);
}

TEST(FirstBattleTuning, TheStarterAloneWinsTheTutorialBattleWithHealthToSpare) {
    const TileMapData& land = Content().mapData[0].tileMapDatas[0];
    // The tutorial area spawns its count at level index 0, unevolved.
    Fighter pet = Starter(0);
    auto [left, seconds] = Fight(pet, WorstGroup(Content(), land.areaDatas[0], 0));
    EXPECT_GT(left, pet.hp * 0.25f) << "the starter ends the tutorial battle with " << left << " of " << pet.hp;
    EXPECT_LT(seconds, 20.0f);
}

TEST(FirstBattleTuning, TheFirstLandsOtherBattlesAreWonAfterTheTutorialLevel) {
    const GameContent& content = Content();
    const TileMapData& land = content.mapData[0].tileMapDatas[0];
    // Three tutorial kills lift the starter to its second level.
    const int tutorialExp = content.catalogue.monsterDatas[1].expKill * land.areaDatas[0].MaxNumber();
    ASSERT_GE(tutorialExp, content.config.expRequiredUpLevel[0]);
    Fighter pet = Starter(1);
    for (size_t a = 1; a < land.areaDatas.size(); ++a) {
        const AreaData& area = land.areaDatas[a];
        auto [left, seconds] = Fight(pet, WorstGroup(content, area, area.MaxLevel() - 1));
        EXPECT_GT(left, 0.0f) << "area " << a;
        EXPECT_LT(seconds, 30.0f) << "area " << a;
    }
}

TEST(FirstBattleTuning, TheSecondLandOpensWithinAFewMinutes) {
    const GameContent& content = Content();
    const TileMapData& land = content.mapData[0].tileMapDatas[0];
    const int price = land.gateDatas.at(0).coinRequired;

    // The least the first land pays: smallest groups at their lowest levels.
    int coins = land.areaDatas[0].number->front() * CoinsPaid(0);  // the tutorial group, once
    float minutes = 20.0f / 60.0f;                                // its battle
    int rounds = 0;
    while (coins < price && rounds < 20) {
        // Every other area spawns at once and again 30 s after each clear; a round is
        // walking to each, a battle of about 15 s in each, and the wait.
        for (size_t a = 1; a < land.areaDatas.size(); ++a) {
            const AreaData& area = land.areaDatas[a];
            const int fewest = *std::min_element(area.number->begin(), area.number->end());
            const int lowest = *std::min_element(area.level->begin(), area.level->end());
            coins += fewest * CoinsPaid(lowest - 1);
        }
        minutes += ((15.0f + 10.0f) * static_cast<float>(land.areaDatas.size() - 1) + 30.0f) / 60.0f;
        ++rounds;
    }
    EXPECT_GE(coins, price);
    EXPECT_LE(minutes, 4.0f) << rounds << " rounds of the first land's battles for a price of " << price;
}

}  // namespace
}  // namespace game
