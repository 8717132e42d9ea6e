/*
 * Holds the player's progress in memory and moves it to and from the save files. The constructor
 * takes the authored content, and Start lays the saved records over it, or keeps it as it is in
 * test mode. Reports of kills, tames and coins then change the vectors, call the optional hooks
 * and write the record concerned. Species ids double as indexes: monsterDatas, myCollectionDatas
 * and each slot's idPet share one numbering, with -1 for an empty slot. Loading therefore checks
 * stored numbers before play uses them, and areaMaps keeps pointers into monsterDatas.
 */
#include "core/GameManager.h"

#include "battle/EnemyMonster.h"
#include "data/PathSave.h"
#include "data/SaveDataCollection.h"
#include "data/SaveDataMonster.h"
#include "data/SaveInfoPlayer.h"
#include "data/SaveSquad.h"
#include "data/SaveSystem.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace game {

using platform::Files;
using platform::Log;

// Null until a manager is constructed and again once that manager is destroyed, so callers need
// one to be alive.
GameManager* GameManager::ins = nullptr;

// Members are initialised in the order the class declares them, not the order written here. config
// is declared last and so is moved last; declared earlier, it would empty content.config before
// the experience table and testMode are read from it.
GameManager::GameManager(GameContent content)
    : squadPetUse(std::move(content.config.squadPetUse)),
      monsterDatas(std::move(content.catalogue.monsterDatas)),
      myCollectionDatas(std::move(content.catalogue.myCollectionDatas)),
      mapData(std::move(content.mapData)),
      expRequiredUpLevel(content.config.expRequiredUpLevel),
      testMode(content.config.testMode),
      config(std::move(content.config)) {
    ins = this;
    // Must wait until monsterDatas has its final storage, because the groups keep the addresses of
    // its elements.
    SetMonsterToGroupMap();
}

GameManager::~GameManager() {
    // A manager constructed later may already have taken over ins, and destroying the older one
    // must not clear it.
    if (ins == this) ins = nullptr;
}

// --- coins -----------------------------------------------------------------------

namespace {
// Added in 64 bits so a huge gift cannot wrap the balance round to a negative one.
int ClampedSum(int a, int b) {
    // Widening one operand is enough to make the whole addition 64-bit. For example 2000000000 +
    // 500000000 is held at 2147483647, and 30 + -50 ends at 0.
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
}
}  // namespace

// Only stores the value: no sound, no counter update and no save, unlike AddCoin.
void GameManager::Coin(int value) { coin = std::max(value, 0); }

void GameManager::AddCoin(int amount) {
    if (playSound) playSound("coinSpawn");
    // The balance changes before the hook and the save, so both see the new amount. Spending more
    // than is held ends at 0, so callers that must refuse a purchase ask EnoughCoin first.
    coin = ClampedSum(coin, amount);
    if (onCoinChanged) onCoinChanged(coin);
    SaveInfoPlayer();
}

void GameManager::AddCoinUnlockLand(int amount) {
    if (playSound) playSound("coinSpawn");
    coin = std::max(amount, 0);
    if (onCoinChanged) onCoinChanged(coin);
    SaveInfoPlayer();
}

// --- progress --------------------------------------------------------------------

void GameManager::MonsterDead(const MonsterData& species, bool rare) {
    // Every open, occupied slot earns the full amount; experience is not shared out.
    const int exp = rare ? species.expKill * 2 : species.expKill;
    for (MySquad& slot : squadPetUse) {
        // Besides skipping unusable slots, this keeps -1 from being cast to a huge index on the
        // next line.
        if (!slot.unlock || slot.idPet == -1) continue;
        DataMyCollection& c = myCollectionDatas[static_cast<size_t>(slot.idPet)];
        // The callback captures the loop's slot by reference, so it is valid only during this call
        // and must not be kept. A species with expKill 15 gives 15 to each usable slot, or 30 when
        // the kill was rare.
        c.AddExp(exp, expRequiredUpLevel, [&](int level) {
            if (playSound) playSound("Levelup");
            if (onPetLevelUp) onPetLevelUp(slot, level);
        });
        // Only a pet of the killed species counts the kill towards its evolution, and a rare kill
        // also marks it. The hooks receive the slot, so listeners can reach the pet that stands in
        // it.
        if (species.idMonster == c.idMonster) {
            c.AddEvolveSame([&] {
                if (onPetCanEvolve) onPetCanEvolve(slot);
            });
            if (rare) {
                c.RareUp([&] {
                    if (onPetRare) onPetRare(slot);
                });
            }
        }
    }
    // The species turns rare in the collection even with none of it in the squad.
    if (rare) myCollectionDatas[static_cast<size_t>(species.idMonster)].RareUp();
    // One write after the loop covers the experience, evolution and rare changes of all slots
    // together.
    SaveMyCollection();
}

void GameManager::MonsterDead(const EnemyMonster& enemyMonster) {
    // An enemy without a species is ignored altogether: no experience and no save.
    if (enemyMonster.dataMonster != nullptr) MonsterDead(*enemyMonster.dataMonster, enemyMonster.rare);
}

void GameManager::TamedComplete(EnemyMonster& enemyMonster) {
    if (enemyMonster.dataMonster != nullptr) TamedCompleteWild(*enemyMonster.dataMonster);
}

void GameManager::TamedCompleteWild(MonsterData& species) {
    // Unlocking comes first, so the popup hook already sees the species as owned and its
    // collection entry revived.
    UnlockMonster(species.owenByMap, species.idMonster);
    if (onShowTame) onShowTame(species, false);
    if (playSound) playSound("CollectPet");
}

void GameManager::TamedComplete(MonsterData& dataMonster) {
    // Here the hook runs before the unlock, so during the call the species still has the owned
    // flag it had before.
    if (onShowTame) onShowTame(dataMonster, false);
    UnlockMonster(dataMonster.owenByMap, dataMonster.idMonster);
}

// Unlocks without the tame popup or the sound; onUnlockNewMonster is still called.
void GameManager::OpenEgg(MonsterData& dataMonster) { UnlockMonster(dataMonster.owenByMap, dataMonster.idMonster); }

// The argument must be an element of myCollectionDatas, since that vector is what gets saved; a
// copy would evolve without being recorded.
void GameManager::EvolvePet(DataMyCollection& dataMyCollection) {
    dataMyCollection.Evolve();
    SaveMyCollection();
}

void GameManager::UnlockMonster(GroupMap groupMap, int idMonster) {
    // Unlocking an owned species again refills its health and counts it again.
    totalPet += 1;
    // Ownership is kept in two places, haveOwned in the catalogue and unlock in the collection.
    // Both are set here and both records are written below, so that they agree after a restart.
    monsterDatas[static_cast<size_t>(idMonster)].haveOwned = true;
    DataMyCollection& c = myCollectionDatas[static_cast<size_t>(idMonster)];
    c.unlock = true;
    // Comes before Revive so that the health is refilled against freshly calculated values.
    c.CalculatorPower(monsterDatas[static_cast<size_t>(idMonster)], testMode);
    c.Revive();
    SaveMonsterData();
    SaveMyCollection();
    // Called last, when memory and both files already hold the unlock. The group serves only this
    // hook.
    if (onUnlockNewMonster) onUnlockNewMonster(groupMap, idMonster);
}

int GameManager::TotalMonsterCollect() {
    // Counts the owned flags afresh and overwrites the running total, so a species unlocked twice
    // counts once from here on.
    totalPet = static_cast<int>(std::count_if(monsterDatas.begin(), monsterDatas.end(),
                                              [](const MonsterData& m) { return m.haveOwned; }));
    return totalPet;
}

void GameManager::ReplaceSquad(int idSquad, int idMonster) {
    // idSquad must be a valid slot index. The slot's unlock flag is left alone, and an idMonster
    // of -1 empties the slot.
    squadPetUse[static_cast<size_t>(idSquad)].idPet = idMonster;
    SaveSquad();
}

int GameManager::PetHighestLevel() const {
    if (myCollectionDatas.empty()) return 0;
    int highest = myCollectionDatas[0].levelMonster;
    // Writing i + 1 < size avoids subtracting from an unsigned size. With levels 3, 7 (locked), 5
    // and 9 the result is 5: the 7 is locked and the 9 is the last entry.
    for (size_t i = 0; i + 1 < myCollectionDatas.size(); ++i) {
        const DataMyCollection& c = myCollectionDatas[i];
        if (c.unlock && c.levelMonster > highest) highest = c.levelMonster;
    }
    return highest;
}

int GameManager::TotalSlotSquadUnlock() const {
    // Counts open slots whether or not a pet stands in them.
    return static_cast<int>(
        std::count_if(squadPetUse.begin(), squadPetUse.end(), [](const MySquad& s) { return s.unlock; }));
}

// --- persistence -----------------------------------------------------------------

void GameManager::SaveMonsterData() const {
    SaveDataMonster save;
    // The list is optional, so it has to be created before anything is pushed. Flags are stored by
    // position without ids, which ties the file to the order of the catalogue.
    save.haveOwned.emplace();
    for (const MonsterData& m : monsterDatas) save.haveOwned->push_back(m.haveOwned);
    SaveSystem::SaveData(save, PathSave::Monster());
}

void GameManager::LoadMonsterData() {
    const std::string path = PathSave::Monster();
    std::optional<SaveDataMonster> save;
    if (SaveSystem::Present(path)) save = SaveSystem::LoadData<SaveDataMonster>(path);
    if (save) {
        // A record without its list counts as an empty one: nothing is copied and the flags stay
        // as they are, rather than falling back to the first-run state below.
        const std::vector<bool> owned = save->haveOwned.value_or(std::vector<bool>{});
        const size_t n = std::min(owned.size(), monsterDatas.size());
        for (size_t i = 0; i < n; ++i) {
            monsterDatas[i].haveOwned = owned[i];
            // tamedMonster is not saved on its own; it is restored from ownership.
            monsterDatas[i].tamedMonster = owned[i];
        }
        return;
    }
    // Without a loaded record the player starts out owning species 0 alone.
    for (size_t i = 0; i < monsterDatas.size(); ++i) {
        monsterDatas[i].haveOwned = i == 0;
        monsterDatas[i].tamedMonster = i == 0;
    }
}

void GameManager::SaveMyCollection() const {
    // Saved whenever a pet is hurt: each list is sized once instead of growing
    // through a dozen allocations.
    const size_t species = myCollectionDatas.size();
    // maxHp and atkCurrent are not stored. Loading calculates power again from the catalogue, so
    // changed species values reach old saves.
    SaveDataCollection save;
    save.unlock.emplace().reserve(species);
    save.rareUp.emplace().reserve(species);
    save.evolve.emplace().reserve(species);
    save.levelMonster.emplace().reserve(species);
    save.evolveAmountCurrent.emplace().reserve(species);
    save.expCurrent.emplace().reserve(species);
    save.hpCurrent.emplace().reserve(species);
    for (const DataMyCollection& c : myCollectionDatas) {
        save.unlock->push_back(c.unlock);
        save.rareUp->push_back(c.rareUp);
        save.evolve->push_back(c.evolve);
        save.levelMonster->push_back(c.levelMonster);
        save.evolveAmountCurrent->push_back(c.evolveAmountCurrent);
        save.expCurrent->push_back(c.expCurrent);
        save.hpCurrent->push_back(c.hpCurrent);
    }
    SaveSystem::SaveData(save, PathSave::Collection());
}

namespace {
// Saved values are the player's, but not trusted: a number the game cannot hold
// (a level past the cap, a negative count) is brought back within reach and noted.
void ClampLoaded(const std::string& file, size_t species, const char* field, int& value, int least, int most) {
    // Both ends are allowed values. With a range of 0 to 50, a stored 60 becomes 50 and -3 becomes
    // 0, while 50 passes without a log line.
    if (value >= least && value <= most) return;
    const int held = std::clamp(value, least, most);
    platform::Log::Warning("{}: species {} {} {} is outside {}..{}; set to {}", file, species, field, value, least, most,
                           held);
    value = held;
}

template <typename T, typename U>
void CopyAt(const NullableList<T>& list, size_t i, U& into) {
    // A missing list or one that is too short leaves the target as it was, so a field absent from
    // the record keeps its current value.
    if (list && i < list->size()) into = (*list)[i];
}
}  // namespace

void GameManager::LoadMyCollection() {
    const std::string path = PathSave::Collection();
    std::optional<SaveDataCollection> save;
    if (SaveSystem::Present(path)) save = SaveSystem::LoadData<SaveDataCollection>(path);
    if (save) {
        // A record from a build with fewer species leaves the later entries as they
        // are; one with more has its extra entries ignored.
        size_t stored = 0;
        auto longest = [&](const auto& list) {
            if (list) stored = std::max(stored, list->size());
        };
        longest(save->unlock);
        longest(save->rareUp);
        longest(save->evolve);
        longest(save->levelMonster);
        longest(save->evolveAmountCurrent);
        longest(save->expCurrent);
        longest(save->hpCurrent);
        // The longest list decides how far to go, and CopyAt covers the shorter ones. With 10
        // levels, 8 experience values and 12 species, entries 0 to 9 are visited, and 8 and 9 keep
        // their experience.
        const size_t n = std::min(stored, myCollectionDatas.size());
        for (size_t i = 0; i < n; ++i) {
            DataMyCollection& c = myCollectionDatas[i];
            CopyAt(save->unlock, i, c.unlock);
            CopyAt(save->rareUp, i, c.rareUp);
            CopyAt(save->evolve, i, c.evolve);
            CopyAt(save->expCurrent, i, c.expCurrent);
            CopyAt(save->levelMonster, i, c.levelMonster);
            CopyAt(save->evolveAmountCurrent, i, c.evolveAmountCurrent);
            // Ranges are enforced before CalculatorPower, so power is not worked out from a level
            // past the cap.
            ClampLoaded(path, i, "levelMonster", c.levelMonster, 0, c.LevelCap());
            ClampLoaded(path, i, "expCurrent", c.expCurrent, 0, std::numeric_limits<int>::max());
            ClampLoaded(path, i, "evolveAmountCurrent", c.evolveAmountCurrent, 0, std::numeric_limits<int>::max());
            c.CalculatorPower(monsterDatas[i], testMode);
            // Full health is the default when the record has no value for this entry. It has to
            // follow CalculatorPower, and the check below needs the same maxHp.
            c.hpCurrent = c.maxHp;
            CopyAt(save->hpCurrent, i, c.hpCurrent);
            // NaN compares false both ways: it is taken as full health.
            if (!(c.hpCurrent >= 0.0f && c.hpCurrent <= c.maxHp)) {
                // NaN needs its own branch because std::clamp would hand it straight back. With a
                // maxHp of 120, a stored 150 becomes 120 and -5 becomes 0.
                const float held = std::isnan(c.hpCurrent) ? c.maxHp : std::clamp(c.hpCurrent, 0.0f, c.maxHp);
                platform::Log::Warning("{}: species {} hpCurrent {} is outside 0..{}; set to {}", path, i, c.hpCurrent,
                                       c.maxHp, held);
                c.hpCurrent = held;
            }
        }
        return;
    }
    for (size_t i = 0; i < myCollectionDatas.size(); ++i) {
        DataMyCollection& c = myCollectionDatas[i];
        if (i == 0) {
            c.ResetData(true);
            c.CalculatorPower(monsterDatas[i], testMode);
            c.Revive();
        } else {
            c.ResetData(false);
        }
    }
}

void GameManager::SaveInfoPlayer() const {
    // The game:: prefix is required: inside the class the plain name means this method, not the
    // record type.
    SaveSystem::SaveData(game::SaveInfoPlayer{coin, mapChoice}, PathSave::InfoPlayer());
}

void GameManager::LoadInfoPlayer() {
    const std::string path = PathSave::InfoPlayer();
    std::optional<game::SaveInfoPlayer> save;
    if (SaveSystem::Present(path)) save = SaveSystem::LoadData<game::SaveInfoPlayer>(path);
    if (save) {
        // Keeps the rule that the balance is never negative, on which EnoughCoin and the counter
        // rely.
        coin = std::max(save->myCoin, 0);
        if (save->myCoin < 0) platform::Log::Warning("{}: myCoin {} is negative; set to 0", path, save->myCoin);
        mapChoice = save->indexMap;
        // Map numbers start at 1. With three maps 1 to 3 are accepted, while 0 and 4 become 1.
        // Testing for less than 1 first keeps a negative number out of the unsigned cast, and with
        // no maps loaded there is no upper limit.
        if (mapChoice < 1 || (!mapData.empty() && static_cast<size_t>(mapChoice) > mapData.size())) {
            platform::Log::Warning("{}: indexMap {} names no map; set to 1", path, save->indexMap);
            mapChoice = 1;
        }
    } else {
        coin = 0;
        mapChoice = 1;
    }
}

void GameManager::SaveSquad() const {
    game::SaveSquad save;
    save.idMonster.emplace();
    save.unlock.emplace();
    for (const MySquad& slot : squadPetUse) {
        save.idMonster->push_back(slot.idPet);
        save.unlock->push_back(slot.unlock);
    }
    SaveSystem::SaveData(save, PathSave::Squad());
}

void GameManager::LoadSquad() {
    const std::string path = PathSave::Squad();
    std::optional<game::SaveSquad> save;
    if (SaveSystem::Present(path)) save = SaveSystem::LoadData<game::SaveSquad>(path);
    if (save) {
        // With 12 species the accepted ids are -1 to 11.
        const int species = static_cast<int>(myCollectionDatas.size());
        // The configured slots set the length, not the file: extra stored slots are ignored, and
        // slots the file lacks keep their configured state.
        for (size_t i = 0; i < squadPetUse.size(); ++i) {
            MySquad& slot = squadPetUse[i];
            if (save->idMonster && i < save->idMonster->size()) {
                int id = (*save->idMonster)[i];
                // The id indexes the collection on every kill; a file that names no
                // species of this catalogue leaves the slot empty instead.
                if (id < -1 || id >= species) {
                    Log::Warning("Squad slot {} names species {}, which does not exist; the slot is empty", i, id);
                    id = -1;
                }
                slot.idPet = id;
            }
            if (save->unlock && i < save->unlock->size()) slot.unlock = (*save->unlock)[i];
        }
        return;
    }
    // First run: slot 0 is open and holds species 0, slot 1 is open and empty, and the rest are
    // locked and empty.
    for (size_t i = 0; i < squadPetUse.size(); ++i) {
        squadPetUse[i].idPet = i == 0 ? 0 : -1;
        squadPetUse[i].unlock = i <= 1;
    }
}

// --- resets ----------------------------------------------------------------------

void GameManager::ResetMonster() {
    for (size_t i = 0; i < monsterDatas.size(); ++i) {
        if (i == 0) {
            monsterDatas[0].ResetData(true);
            myCollectionDatas[0].ResetData(true);
            continue;
        }
        // Ids are set back to the position, because kills and unlocks use idMonster as an index
        // into both vectors. They are walked together, so the collection needs at least as many
        // entries as the catalogue.
        monsterDatas[i].idMonster = static_cast<int>(i);
        myCollectionDatas[i].idMonster = static_cast<int>(i);
        monsterDatas[i].ResetData(false);
        myCollectionDatas[i].ResetData(false);
    }
    // With the files gone, the next load takes its first-run branch.
    Files::Delete(PathSave::Monster());
    Files::Delete(PathSave::Collection());
}

void GameManager::ResetDataMap() {
    for (MapData& map : mapData) map.ResetDataLand();
    // Follows the loop so that the first map ends up reachable whatever ResetDataLand leaves in
    // the flag.
    if (!mapData.empty()) mapData[0].locationCanGo = true;
}

void GameManager::ResetAllData() {
    ResetMonster();
    ResetDataMap();
    // This also clears the sound, music and vibration switches and the egg clock, which are kept
    // as preferences.
    platform::Prefs::DeleteAll();
    Files::Delete(PathSave::InfoPlayer());
    Files::Delete(PathSave::Squad());
}

// --- authoring -------------------------------------------------------------------

void GameManager::SetMonsterToGroupMap() {
    // Emptied first, so that calling this again does not list the groups twice.
    areaMaps.clear();
    // Relies on the group values running without gaps from GreenDelta to Fishing. A group without
    // species still gets an entry, and a species whose group lies outside the range is listed
    // nowhere.
    for (int g = static_cast<int>(GroupMap::GreenDelta); g <= static_cast<int>(GroupMap::Fishing); ++g) {
        AreaMap area;
        area.areaName = static_cast<GroupMap>(g);
        for (MonsterData& m : monsterDatas) {
            // Stores the address of the element, so monsterDatas must not grow, shrink or be
            // reassigned afterwards without rebuilding the groups.
            if (m.owenByMap == area.areaName) area.monsterOwenByMap.push_back(&m);
        }
        areaMaps.push_back(std::move(area));
    }
}

// --- developer buttons -------------------------------------------------------------

void GameManager::ChangeEveryLevel(int step, float factor) {
    for (DataMyCollection& c : myCollectionDatas) {
        // Scales the current figures directly instead of calling CalculatorPower, so up and down
        // are not exact opposites: 100 health becomes 110, then 99. Nothing is saved here.
        c.levelMonster += step;
        c.hpCurrent *= factor;
        c.maxHp *= factor;
        c.atkCurrent *= factor;
    }
    if (onPetsChanged) onPetsChanged();
}

void GameManager::ButtonCongLevel() { ChangeEveryLevel(1, 1.1f); }
void GameManager::ButtonTruLevel() { ChangeEveryLevel(-1, 0.9f); }

// --- timing hooks ------------------------------------------------------------------

void GameManager::OnApplicationPause(bool paused) {
    // Coming back to the foreground needs no work.
    if (paused) SaveMyCollection();
}

void GameManager::Start() {
    if (showAppOpen) showAppOpen();
    if (testMode) {
        for (size_t i = 0; i < myCollectionDatas.size(); ++i) {
            myCollectionDatas[i].CalculatorPower(monsterDatas[i], true);
        }
        // No file is read, but the maps still need their first lands open.
        for (MapData& map : mapData) map.ApplyFirstRun();
    } else {
        // The loads precede onStartGame, so the game controller starts with the restored progress.
        LoadMonsterData();
        LoadMyCollection();
        LoadInfoPlayer();
        LoadSquad();
        for (MapData& map : mapData) map.Load();
    }
    if (onStartGame) onStartGame();
}

}  // namespace game
