#include "data/DataMyCollection.h"

#include "core/GameManager.h"
#include "data/MonsterData.h"

#include <cmath>

namespace game {

void DataMyCollection::ResetData(bool pet) {
    evolveAmountCurrent = 0;
    levelMonster = 0;
    expCurrent = 0;
    rareUp = false;
    evolve = false;
    hpCurrent = 0.0f;
    maxHp = 0.0f;
    atkCurrent = 0.0f;
    unlock = pet;
}

void DataMyCollection::AddExp(int amount, const std::vector<int>& expRequiredUpLevel,
                              const std::function<void(int)>& onLevelUp) {
    const int level = levelMonster;
    if (level >= LevelCap()) return;
    expCurrent += amount;
    // A table shorter than the cap is a content fault caught at load; never read past it.
    if (level < 0 || level >= static_cast<int>(expRequiredUpLevel.size())) return;
    const int need = expRequiredUpLevel[static_cast<size_t>(level)];
    if (expCurrent < need) return;
    expCurrent -= need;
    levelMonster = level + 1;
    if (onLevelUp) onLevelUp(level + 1);
}

void DataMyCollection::AddExp(int amount, const std::function<void(int)>& onLevelUp) {
    static const std::vector<int> none;
    AddExp(amount, GameManager::ins ? GameManager::ins->expRequiredUpLevel : none, onLevelUp);
}

void DataMyCollection::AddEvolveSame(const std::function<void()>& canEvolve) {
    if (evolve) return;
    evolveAmountCurrent += 1;
    if (evolveAmountCurrent >= evolveRequired && canEvolve) canEvolve();
}

void DataMyCollection::RareUp(const std::function<void()>& rare) {
    if (rareUp) return;
    rareUp = true;
    if (rare) rare();
}

void DataMyCollection::Evolve() {
    evolve = true;
    evolveAmountCurrent = 0;
}

void DataMyCollection::CalculatorPower(const MonsterData& species, bool testMode) {
    if (testMode) {
        atkCurrent = 30.0f;
        hpCurrent = 1000.0f;
        maxHp = 1000.0f;
        return;
    }
    // Every step is a 32-bit float operation, in this order, so the numbers match the
    // ones players have seen (and saved hit points were measured against).
    const float level = static_cast<float>(levelMonster);
    const float h = static_cast<float>(species.hp);
    const float a = static_cast<float>(species.atk);
    const bool egg = species.monsterType == MonsterType::Egg;

    const float hpBase = h * 0.1f * level + h;
    const float atkBase = a * 0.1f * level + a;

    // Rare and evolved together still give one 50 % on hit points, but 100 % on attack.
    const float hpBonus = ((rareUp || evolve) ? hpBase * 0.5f : 0.0f) + (egg ? hpBase * 0.2f : 0.0f);
    const float atkBonus = (rareUp ? atkBase * 0.5f : 0.0f) + (evolve ? atkBase * 0.5f : 0.0f) +
                           (egg ? atkBase * 0.2f : 0.0f);

    maxHp = RoundMaxHp(hpBase + hpBonus);
    atkCurrent = atkBase + atkBonus;
}

void DataMyCollection::CalculatorPower() {
    GameManager* gm = GameManager::ins;
    if (!gm || idMonster < 0 || idMonster >= static_cast<int>(gm->monsterDatas.size())) return;
    CalculatorPower(gm->monsterDatas[static_cast<size_t>(idMonster)], gm->testMode);
}

float DataMyCollection::RoundMaxHp(float value) {
    // Scale by 100 in double, round to nearest with ties to even, scale back. Values too
    // large to carry two decimals are left alone, as are NaN and infinities.
    double d = static_cast<double>(value);
    if (!(std::fabs(d) < 1e16)) return value;
    double scaled = d * 100.0;
    double floor = std::floor(scaled);
    double diff = scaled - floor;
    double rounded;
    if (diff > 0.5) {
        rounded = floor + 1.0;
    } else if (diff < 0.5) {
        rounded = floor;
    } else {
        rounded = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    }
    return static_cast<float>(rounded / 100.0);
}

}  // namespace game
