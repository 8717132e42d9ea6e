#pragma once

#include <functional>
#include <vector>

namespace game {

class MonsterData;

// The player's progress with one species, and the rules that move it: experience and
// the level cap, same-species kills towards evolution, the rare mark, evolution and the
// formula for hit points and attack. A squad pet reads and writes its species' record
// directly, so its health survives battles, maps and restarts.
class DataMyCollection {
public:
    static constexpr int LevelCapBase = 14;     // before evolution (shown as 15)
    static constexpr int LevelCapEvolved = 24;  // after evolution (shown as 25)

    int idMonster = 0;
    bool unlock = false;      // in the player's collection
    bool rareUp = false;      // upgraded by killing a rare monster of the species
    bool evolve = false;      // stage 2
    int levelMonster = 0;     // from 0; shown plus 1
    float hpCurrent = 0.0f;   // 0 or less: knocked out
    float maxHp = 0.0f;       // from CalculatorPower
    float atkCurrent = 0.0f;  // from CalculatorPower
    int expCurrent = 0;       // towards the next level
    int evolveAmountCurrent = 0;  // same-species kills counted in stage 1

    void ResetData(bool pet);

    // Adds experience and raises the level at most once; the surplus is kept for the
    // next call. Experience at the cap is discarded. `expRequiredUpLevel[L]` is what
    // level L needs. The short form reads GameManager's table.
    void AddExp(int amount, const std::vector<int>& expRequiredUpLevel,
                const std::function<void(int)>& onLevelUp);
    void AddExp(int amount, const std::function<void(int)>& onLevelUp);

    // One same-species kill; `canEvolve` runs at every kill once the requirement is met.
    void AddEvolveSame(const std::function<void()>& canEvolve);
    // The first time only: sets the rare mark and calls `rare`.
    void RareUp(const std::function<void()>& rare = {});
    // Stage 2 and a fresh kill count; power is recomputed by the caller.
    void Evolve();
    // The kill count does not matter here, only the tutorial (TutorialController's
    // CanShowEvolve) and the stage.
    bool CanEvolve(bool tutorialAllowsEvolve) const { return tutorialAllowsEvolve && !evolve; }

    // Recomputes maxHp and atkCurrent from the species, level, rarity, stage and type.
    // hpCurrent is left as it is. The short form reads GameManager's catalogue and test mode.
    void CalculatorPower(const MonsterData& species, bool testMode);
    void CalculatorPower();

    void Revive() { hpCurrent = maxHp; }
    bool Dead() const { return hpCurrent <= 0.0f; }

    int LevelCap() const { return evolve ? LevelCapEvolved : LevelCapBase; }
    int EvolveRequired() const { return evolveRequired; }
    void SetEvolveRequired(int value) { evolveRequired = value; }

    // Two decimals, halves to the even neighbour, worked in double precision on the
    // float value and stored back as a float. Hit points shown with decimals must come
    // out the same on every device, so this is exact rather than "close enough".
    static float RoundMaxHp(float value);

    // The data editor's dirty mark; there is no editor in the game.
    void SaveAsset() {}

private:
    int evolveRequired = 0;  // same-species kills that make the evolve offer appear
};

}  // namespace game
