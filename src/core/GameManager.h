#pragma once

#include "data/AreaMap.h"
#include "data/DataMyCollection.h"
#include "data/GameContent.h"
#include "data/MapData.h"
#include "data/MonsterData.h"
#include "data/MySquad.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class EnemyMonster;

// The player's global progress: the coin balance, the current map, the catalogue,
// the collection, the squad slots, the maps and the experience table. Loads them
// when the game scene starts, applies every change of progress the rest of the game
// reports, and writes each change to its save file at once.
class GameManager : public platform::Behaviour {
public:
    static GameManager* ins;

    explicit GameManager(GameContent content);
    ~GameManager() override;

    // --- fields ---
    bool hieded = false;       // the clean-screen toggle has hidden the HUD objects
    float timeInMap = 0.0f;    // seconds in the current map while its sendEvent is set
    int totalPet = 0;          // owned species, as last counted (and raised by UnlockMonster)
    int mapChoice = 1;         // the current map; its scene is "Map" + this number
    std::vector<MySquad> squadPetUse;
    std::vector<MonsterData> monsterDatas;
    std::vector<DataMyCollection> myCollectionDatas;
    std::vector<MapData> mapData;
    std::vector<int> expRequiredUpLevel;  // entry L: experience from level L to L + 1
    std::vector<AreaMap> areaMaps;        // species per map group, for the collection screens
    bool testMode = false;                // developer start without save files
    // game.json as loaded; its squad slots and experience table have moved into the
    // fields above, its settings sections are read by the systems they belong to.
    GameConfig config;

    // --- seams to the systems that are wired in by the composition root ---
    // Each is optional; unset, the call is skipped.
    std::function<void(const std::string& sound)> playSound;     // AudioManager: coinSpawn, Levelup, CollectPet
    std::function<void(int balance)> onCoinChanged;              // UIManager.ins.coinValue.UpdateValue
    std::function<void()> showAppOpen;                           // ManagerAds.ins.ShowAppOpen
    std::function<void()> onStartGame;                           // gc.StartGame
    std::function<void(MonsterData& species, bool evolve)> onShowTame;  // PopupManager.ins.tame.ShowTame
    std::function<void(GroupMap group, int idMonster)> onUnlockNewMonster;  // inventory.myCollection.UnlockNewMonster
    // A kill reward's effects on the live pet of a slot (slot.monster):
    std::function<void(MySquad& slot, int level)> onPetLevelUp;  // Pet.CalculatePower, GameController.SpawnLevelUp
    std::function<void(MySquad& slot)> onPetCanEvolve;           // its box's CheckEvolve, then CheckTutorial
    std::function<void(MySquad& slot)> onPetRare;                // EnchantEffect, Pet.CalculatePower, UpdateSquadPet
    std::function<void()> onPetsChanged;                         // playerCombat.UpdatePet (developer level buttons)

    // --- coins ---
    int Coin() const { return coin; }
    void Coin(int value);  // stores max(value, 0)
    // Adds (or, negative, spends) coins; never below 0. Plays coinSpawn, updates the
    // counter and saves the player record.
    void AddCoin(int amount);
    // Replaces the balance (a gate opened by video hands back what was fed into it).
    void AddCoinUnlockLand(int amount);
    bool EnoughCoin(int valueCompare) const { return coin >= valueCompare; }

    // --- progress ---
    // A wild monster of `species` was killed (EnemyMonster's overload passes its
    // dataMonster and rare flag): experience for every open, occupied slot, same-species
    // kills and the rare mark, then the collection is saved.
    void MonsterDead(const MonsterData& species, bool rare);
    void MonsterDead(const EnemyMonster& enemyMonster);
    // A wild monster was tamed by the hero (EnemyMonster's overload passes its species):
    // unlock, the tame popup, the CollectPet sound.
    void TamedCompleteWild(MonsterData& species);
    void TamedComplete(EnemyMonster& enemyMonster);
    // A species is presented and unlocked without a wild monster (fishing, tests).
    void TamedComplete(MonsterData& dataMonster);
    void OpenEgg(MonsterData& dataMonster);
    void EvolvePet(DataMyCollection& dataMyCollection);
    void UnlockMonster(GroupMap groupMap, int idMonster);
    int TotalMonsterCollect();
    void ReplaceSquad(int idSquad, int idMonster);
    // The highest level among unlocked species, starting from entry 0's level. The last
    // entry is not looked at, as the squad-slot screen always did.
    int PetHighestLevel() const;
    int TotalSlotSquadUnlock() const;

    // --- persistence ---
    void SaveMonsterData() const;
    void LoadMonsterData();
    void SaveMyCollection() const;
    void LoadMyCollection();
    void SaveInfoPlayer() const;
    void LoadInfoPlayer();
    void SaveSquad() const;
    void LoadSquad();

    // --- resets (the test panel) ---
    void ResetMonster();
    void ResetDataMap();
    void ResetAllData();

    // --- authoring ---
    void SetMonsterToGroupMap();

    // --- developer buttons ---
    void ButtonCongLevel();
    void ButtonTruLevel();

    // The app went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

    // The start sequence: app-open ad, the loads (or test mode), then the game controller.
    void Start() override;

private:
    void ChangeEveryLevel(int step, float factor);

    int coin = 0;  // never negative
};

}  // namespace game
