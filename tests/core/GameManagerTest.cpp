/*
 * Checks what the game manager keeps in memory and what it writes to disk. Each fixture test
 * begins with an empty data folder; Start builds a scene with a new manager, and calling it again
 * acts as a restart, so whatever the second manager holds came from the content or from save
 * files. The manager reports through hooks, which the tests fill with recorders to check both
 * results and order. A reference returned by one Start must not be used after the next, because
 * the old scene is destroyed first. The last test looks at the pool manager in a bare scene.
 */
#include "GameManagerFixture.h"

#include "core/PoolManager.h"
#include "data/PathSave.h"
#include "data/SaveDataCollection.h"
#include "data/SaveDataMonster.h"
#include "data/SaveEgg.h"
#include "data/SaveInfoPlayer.h"
#include "data/SaveLandMap.h"
#include "data/SaveSquad.h"
#include "data/SaveSystem.h"
#include "platform/pool/Pool.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using GameManagerFirstRun = GameManagerFixture;

TEST_F(GameManagerFirstRun, StartsFromTheDefaultsAndWritesNothing) {
    int started = 0;
    // The hook is set before the first frame, because the game starts inside that frame and a hook
    // set after Start returned would miss it.
    GameManager& gm = Start([&](GameManager& g) { g.onStartGame = [&] { ++started; }; });
    EXPECT_EQ(GameManager::ins, &gm);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(gm.Coin(), 0);
    EXPECT_EQ(gm.mapChoice, 1);
    // monsterDatas and myCollectionDatas run in parallel: one index means the same species in
    // both, and only species 0 is given at the start.
    for (size_t i = 0; i < gm.monsterDatas.size(); ++i) {
        EXPECT_EQ(gm.monsterDatas[i].haveOwned, i == 0) << i;
        EXPECT_EQ(gm.monsterDatas[i].tamedMonster, i == 0) << i;
        EXPECT_EQ(gm.myCollectionDatas[i].unlock, i == 0) << i;
    }
    const DataMyCollection& starter = gm.myCollectionDatas[0];
    EXPECT_EQ(starter.levelMonster, 0);
    EXPECT_GT(starter.maxHp, 0.0f);
    EXPECT_EQ(starter.hpCurrent, starter.maxHp);
    // Stops the test if the number of slots differs, since fixed indices follow. Slot 0 holds
    // species 0, slot 1 is open and empty, and the rest are locked; -1 means no pet.
    ASSERT_EQ(gm.squadPetUse.size(), 5u);
    EXPECT_TRUE(gm.squadPetUse[0].unlock);
    EXPECT_EQ(gm.squadPetUse[0].idPet, 0);
    EXPECT_TRUE(gm.squadPetUse[1].unlock);
    EXPECT_EQ(gm.squadPetUse[1].idPet, -1);
    for (size_t i = 2; i < gm.squadPetUse.size(); ++i) {
        EXPECT_FALSE(gm.squadPetUse[i].unlock);
        EXPECT_EQ(gm.squadPetUse[i].idPet, -1);
    }
    for (const MapData& map : gm.mapData) {
        EXPECT_EQ(map.locationCanGo, map.nameMap == "World 1");
        for (size_t t = 0; t < map.tileMapDatas.size(); ++t) EXPECT_EQ(map.tileMapDatas[t].isOpen, t == 0);
    }
    EXPECT_EQ(gm.areaMaps.size(), 10u);
    EXPECT_EQ(gm.areaMaps.front().areaName, GroupMap::GreenDelta);
    // The areas point into monsterDatas rather than holding copies, so growing or moving that
    // vector's storage would leave these pointers dangling.
    EXPECT_EQ(gm.areaMaps.front().monsterOwenByMap.front(), &gm.monsterDatas[0]);
    EXPECT_EQ(gm.areaMaps.back().areaName, GroupMap::Fishing);
    EXPECT_THAT(SaveFiles(), IsEmpty());
}

TEST_F(GameManagerFirstRun, TestModeReadsNoFileAndMakesEveryMonsterEqual) {
    GameManager& gm = Start([](GameManager& g) {
        g.testMode = true;
        g.AddCoin(50);  // a player file that test mode must not read
    });
    EXPECT_EQ(gm.Coin(), 50);  // untouched by a load
    for (const DataMyCollection& c : gm.myCollectionDatas) {
        EXPECT_EQ(c.atkCurrent, 30.0f);
        EXPECT_EQ(c.maxHp, 1000.0f);
    }
}

using GameManagerCoins = GameManagerFixture;

TEST_F(GameManagerCoins, TheBalanceNeverGoesBelowZeroAndEveryChangeIsSaved) {
    GameManager& gm = Start();
    std::vector<int> shown;
    std::vector<std::string> sounds;
    gm.onCoinChanged = [&](int v) { shown.push_back(v); };
    gm.playSound = [&](const std::string& s) { sounds.push_back(s); };

    gm.AddCoin(200);
    gm.AddCoin(-500);
    EXPECT_EQ(gm.Coin(), 0);
    // Coin(int) sets the balance instead of adding to it, with the same floor at 0, but it calls
    // neither hook, so `shown` has no entry for it.
    gm.Coin(-3);
    EXPECT_EQ(gm.Coin(), 0);
    gm.AddCoin(900);
    EXPECT_TRUE(gm.EnoughCoin(900));
    EXPECT_FALSE(gm.EnoughCoin(901));
    gm.AddCoinUnlockLand(40);  // replaces, does not add
    EXPECT_EQ(gm.Coin(), 40);
    gm.AddCoinUnlockLand(-7);
    EXPECT_EQ(gm.Coin(), 0);
    gm.AddCoin(INT_MAX);
    gm.AddCoin(10000);  // the test panel's gift must not wrap the balance round
    EXPECT_EQ(gm.Coin(), INT_MAX);

    // Seven entries for the seven adding and unlocking calls. The last one is reported although
    // the balance stays at INT_MAX, so the hook follows the call and not a change in value.
    EXPECT_THAT(shown, ElementsAre(200, 0, 900, 40, 0, INT_MAX, INT_MAX));
    EXPECT_EQ(sounds, std::vector<std::string>(7, "coinSpawn"));
    // Read back from the file, so the checks below see what was written and not the manager's
    // memory.
    auto saved = SaveSystem::LoadData<SaveInfoPlayer>(PathSave::InfoPlayer());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->myCoin, INT_MAX);
    EXPECT_EQ(saved->indexMap, 1);
}

using GameManagerKillReward = GameManagerFixture;

TEST_F(GameManagerKillReward, EveryOpenOccupiedSlotGetsTheFullAmount) {
    GameManager& gm = Start();
    // A battle species worth a level to a new pet when killed rare.
    int wild = 1;
    while (2 * gm.monsterDatas[wild].expKill < gm.expRequiredUpLevel[0]) ++wild;
    const MonsterData& species = gm.monsterDatas[wild];
    gm.UnlockMonster(species.owenByMap, wild);
    gm.squadPetUse[1].idPet = wild;
    gm.squadPetUse[2].idPet = 0;  // a locked slot earns nothing, whatever it holds
    gm.myCollectionDatas[0].levelMonster = 5;  // high enough not to level up here

    std::vector<std::pair<int, int>> levelUps;
    std::vector<int> canEvolve, rare;
    std::vector<std::string> sounds;
    gm.onPetLevelUp = [&](MySquad& slot, int level) { levelUps.emplace_back(slot.indexSlot, level); };
    gm.onPetCanEvolve = [&](MySquad& slot) { canEvolve.push_back(slot.indexSlot); };
    gm.onPetRare = [&](MySquad& slot) { rare.push_back(slot.indexSlot); };
    gm.playSound = [&](const std::string& s) { sounds.push_back(s); };

    gm.MonsterDead(species, true);  // rare: double experience
    // At level 5 this falls short of the next level, so the full double amount stays visible as
    // experience.
    EXPECT_EQ(gm.myCollectionDatas[0].expCurrent, 2 * species.expKill);
    const int need = gm.expRequiredUpLevel[0];
    // The search above chose the species for this. With a need of 100 and a kill worth 60, 120
    // points would lift the pet to level 1 and leave 20: the need is taken off and the surplus is
    // carried over.
    ASSERT_GE(2 * species.expKill, need);  // the new pet rises from level 0
    EXPECT_EQ(gm.myCollectionDatas[wild].levelMonster, 1);
    EXPECT_EQ(gm.myCollectionDatas[wild].expCurrent, 2 * species.expKill - need);
    // A pair is slot index and new level. The starter in slot 0 earned the same experience but
    // reports nothing, since it did not rise.
    EXPECT_THAT(levelUps, ElementsAre(std::make_pair(1, 1)));
    EXPECT_EQ(sounds, std::vector<std::string>{"Levelup"});
    EXPECT_EQ(gm.myCollectionDatas[wild].evolveAmountCurrent, 1);  // only the pet of the killed species counts
    EXPECT_EQ(gm.myCollectionDatas[0].evolveAmountCurrent, 0);
    EXPECT_TRUE(gm.myCollectionDatas[wild].rareUp);
    EXPECT_THAT(rare, ElementsAre(1));

    gm.MonsterDead(species, true);  // rare again: the mark is not given twice
    EXPECT_THAT(rare, ElementsAre(1));
    EXPECT_EQ(gm.myCollectionDatas[wild].evolveAmountCurrent, 2);

    // An evolved pet of the species no longer counts kills.
    gm.myCollectionDatas[wild].Evolve();
    gm.MonsterDead(species, false);
    EXPECT_EQ(gm.myCollectionDatas[wild].evolveAmountCurrent, 0);
    EXPECT_THAT(canEvolve, IsEmpty());  // the requirement is far above two kills

    // The last kill has saved the collection, so the file also has the evolve mark that was set
    // directly on the record.
    auto saved = SaveSystem::LoadData<SaveDataCollection>(PathSave::Collection());
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved->expCurrent)[0], gm.myCollectionDatas[0].expCurrent);
    EXPECT_TRUE((*saved->rareUp)[wild]);
    EXPECT_TRUE((*saved->evolve)[wild]);
}

TEST_F(GameManagerKillReward, ARareKillMarksTheSpeciesEvenOutsideTheSquad) {
    GameManager& gm = Start();
    const MonsterData& species = gm.monsterDatas[5];
    int rare = 0;
    // The hook passes a squad slot, and species 5 sits in none, so the mark is set without a call.
    // The species also stays locked, and the starter still earns the doubled experience.
    gm.onPetRare = [&](MySquad&) { ++rare; };
    gm.myCollectionDatas[0].levelMonster = 5;
    gm.MonsterDead(species, true);
    EXPECT_TRUE(gm.myCollectionDatas[5].rareUp);
    EXPECT_FALSE(gm.myCollectionDatas[5].unlock);
    EXPECT_EQ(rare, 0);
    EXPECT_EQ(gm.myCollectionDatas[0].expCurrent, 2 * species.expKill);
}

TEST_F(GameManagerKillReward, RecordsFindTheCatalogueAndTableThroughTheManager) {
    GameManager& gm = Start();
    DataMyCollection& c = gm.myCollectionDatas[9];
    c.levelMonster = 3;
    c.rareUp = true;
    // Without arguments the record finds its own species through the manager; the copy is given
    // entry 9 by hand and must reach the same figures.
    c.CalculatorPower();
    DataMyCollection expected = c;
    expected.CalculatorPower(gm.monsterDatas[9], false);
    EXPECT_EQ(c.maxHp, expected.maxHp);
    EXPECT_EQ(c.atkCurrent, expected.atkCurrent);
    // Exactly the required amount is enough to rise, and nothing is left over.
    c.AddExp(gm.expRequiredUpLevel[3], {});
    EXPECT_EQ(c.levelMonster, 4);
    EXPECT_EQ(c.expCurrent, 0);
}

TEST_F(GameManagerKillReward, SameSpeciesKillsOfferEvolutionAtEveryKillPastTheRequirement) {
    GameManager& gm = Start();
    const int required = gm.myCollectionDatas[0].EvolveRequired();
    ASSERT_GT(required, 1);
    int offers = 0;
    gm.onPetCanEvolve = [&](MySquad& slot) {
        EXPECT_EQ(slot.indexSlot, 0);
        ++offers;
    };
    // The count goes on rising because the pet is not evolved in between. With 10 required, kills
    // 10, 11 and 12 would each offer evolution, which makes three.
    for (int kill = 0; kill < required + 2; ++kill) gm.MonsterDead(gm.monsterDatas[0], false);
    EXPECT_EQ(offers, 3);
}

using GameManagerCollection = GameManagerFixture;

TEST_F(GameManagerCollection, UnlockingAndTamingKeepTheirOrder) {
    GameManager& gm = Start();
    std::vector<std::string> steps;
    gm.onShowTame = [&](MonsterData& m, bool evolve) {
        // Records whether the species was already owned when the popup opened, which shows whether
        // unlocking came before or after it.
        steps.push_back(std::string("popup ") + (m.haveOwned ? "owned" : "new") + (evolve ? " evolved" : ""));
    };
    gm.onUnlockNewMonster = [&](GroupMap g, int id) {
        steps.push_back("unlocked " + std::string(GroupMapName(g)) + " " + std::to_string(id));
    };
    gm.playSound = [&](const std::string& s) { steps.push_back(s); };

    gm.TamedCompleteWild(gm.monsterDatas[1]);
    gm.TamedComplete(gm.monsterDatas[14]);
    gm.OpenEgg(gm.monsterDatas[6]);
    // A wild taming unlocks first and then shows the popup, so it reads owned. The other taming
    // plays its sound and shows the popup while the species is still new, and unlocks last. An egg
    // only unlocks, with no popup or sound.
    EXPECT_THAT(steps, ElementsAre("unlocked GreenDelta 1", "popup owned", "CollectPet", "popup new",
                                   "unlocked OceanBottomBlue 14", "unlocked GreenDelta 6"));
    for (int id : {1, 14, 6}) {
        EXPECT_TRUE(gm.monsterDatas[id].haveOwned);
        EXPECT_TRUE(gm.myCollectionDatas[id].unlock);
        EXPECT_EQ(gm.myCollectionDatas[id].hpCurrent, gm.myCollectionDatas[id].maxHp);
        EXPECT_GT(gm.myCollectionDatas[id].maxHp, 0.0f);
    }
    // totalPet rises with every unlock, even of an owned species; the count resets it.
    gm.OpenEgg(gm.monsterDatas[6]);
    EXPECT_EQ(gm.totalPet, 4);
    // The two fours have different sources: four unlock calls raised totalPet, while the count
    // finds four species, 0, 1, 6 and 14. Opening the egg of species 6 twice does not count twice
    // here.
    EXPECT_EQ(gm.TotalMonsterCollect(), 4);
    EXPECT_EQ(gm.totalPet, 4);

    auto owned = SaveSystem::LoadData<SaveDataMonster>(PathSave::Monster());
    ASSERT_TRUE(owned);
    EXPECT_TRUE((*owned->haveOwned)[14]);
    EXPECT_FALSE((*owned->haveOwned)[2]);

    gm.EvolvePet(gm.myCollectionDatas[1]);
    auto collection = SaveSystem::LoadData<SaveDataCollection>(PathSave::Collection());
    ASSERT_TRUE(collection);
    EXPECT_TRUE((*collection->evolve)[1]);
}

TEST_F(GameManagerCollection, PetHighestLevelStartsAtEntryZeroAndSkipsTheLastEntry) {
    GameManager& gm = Start();
    auto& c = gm.myCollectionDatas;
    c[0].levelMonster = 2;
    EXPECT_EQ(gm.PetHighestLevel(), 2);
    c[4].levelMonster = 9;  // not unlocked: does not count
    EXPECT_EQ(gm.PetHighestLevel(), 2);
    c[4].unlock = true;
    EXPECT_EQ(gm.PetHighestLevel(), 9);
    c.back().unlock = true;
    c.back().levelMonster = 14;
    EXPECT_EQ(gm.PetHighestLevel(), 9);
    c[0].unlock = false;  // entry 0's level is the start whether unlocked or not
    c[4].unlock = false;
    c[0].levelMonster = 6;
    // The last entry is still unlocked at level 14 here and entry 4 is locked again, so entry 0
    // alone decides.
    EXPECT_EQ(gm.PetHighestLevel(), 6);
}

TEST_F(GameManagerCollection, StoredCollectionsShorterOrLongerThanTheCatalogue) {
    const size_t species = Content().catalogue.myCollectionDatas.size();
    // Shorter: written by a build with two species.
    SaveDataCollection shortSave{std::vector<bool>{true, true}, std::vector<bool>{false, true},
                                 std::vector<bool>{false, false}, std::vector<int>{3, 1},
                                 std::vector<int>{0, 2}, std::vector<int>{5, 6}, std::nullopt};
    SaveSystem::SaveData(shortSave, PathSave::Collection());
    GameManager& gm = Start();
    EXPECT_TRUE(gm.myCollectionDatas[1].unlock);
    EXPECT_TRUE(gm.myCollectionDatas[1].rareUp);
    EXPECT_EQ(gm.myCollectionDatas[0].levelMonster, 3);
    EXPECT_EQ(gm.myCollectionDatas[1].evolveAmountCurrent, 2);
    EXPECT_EQ(gm.myCollectionDatas[1].expCurrent, 6);
    EXPECT_EQ(gm.myCollectionDatas[1].hpCurrent, gm.myCollectionDatas[1].maxHp);  // no hit points stored
    EXPECT_FALSE(gm.myCollectionDatas[2].unlock);  // later entries as the content holds them
    EXPECT_EQ(gm.myCollectionDatas[2].maxHp, Content().catalogue.myCollectionDatas[2].maxHp);

    // Longer: the extra entries are ignored.
    SaveDataCollection longSave;
    longSave.unlock = std::vector<bool>(species + 5, true);
    longSave.rareUp = std::vector<bool>(species + 5, false);
    longSave.evolve = std::vector<bool>(species + 5, false);
    longSave.levelMonster = std::vector<int>(species + 5, 1);
    longSave.evolveAmountCurrent = std::vector<int>(species + 5, 0);
    longSave.expCurrent = std::vector<int>(species + 5, 0);
    longSave.hpCurrent = std::vector<float>(species + 5, 12.5f);
    SaveSystem::SaveData(longSave, PathSave::Collection());
    GameManager& again = Start();
    ASSERT_EQ(again.myCollectionDatas.size(), species);
    EXPECT_TRUE(again.myCollectionDatas.back().unlock);
    // The stored 12.5 is kept as current hit points and not raised to the maximum, unlike the
    // short save, where missing hit points meant full ones.
    EXPECT_EQ(again.myCollectionDatas.back().hpCurrent, 12.5f);
    EXPECT_GT(again.myCollectionDatas.back().maxHp, 12.5f);
}

using GameManagerSquad = GameManagerFixture;

TEST_F(GameManagerSquad, ReplaceSquadSavesAndASquadNamingNoSpeciesLeavesTheSlotEmpty) {
    GameManager& gm = Start();
    gm.squadPetUse[2].unlock = true;
    gm.ReplaceSquad(2, 7);
    gm.ReplaceSquad(0, -1);
    EXPECT_EQ(gm.TotalSlotSquadUnlock(), 3);
    auto saved = SaveSystem::LoadData<SaveSquad>(PathSave::Squad());
    ASSERT_TRUE(saved);
    EXPECT_THAT(*saved->idMonster, ElementsAre(-1, -1, 7, -1, -1));
    EXPECT_THAT(*saved->unlock, ElementsAre(true, true, true, false, false));

    // 4000 lies past the catalogue and -9 below it; both load as -1 while the unlock flags stand.
    // The file covers three of the five slots.
    SaveSystem::SaveData(SaveSquad{std::vector<int>{0, 4000, -9}, std::vector<bool>{true, true, true}},
                         PathSave::Squad());
    GameManager& again = Start();
    EXPECT_EQ(again.squadPetUse[0].idPet, 0);
    EXPECT_EQ(again.squadPetUse[1].idPet, -1);
    EXPECT_EQ(again.squadPetUse[2].idPet, -1);
    EXPECT_TRUE(again.squadPetUse[2].unlock);
    EXPECT_FALSE(again.squadPetUse[3].unlock);  // not in the file: as the content holds it
    again.MonsterDead(again.monsterDatas[1], false);  // no slot reaches past the collection
}

using GameManagerSaves = GameManagerFixture;

TEST_F(GameManagerSaves, ProgressSurvivesARestart) {
    {
        // The inner block ends the use of this reference before the second Start destroys its
        // scene.
        GameManager& gm = Start();
        gm.AddCoin(75);
        gm.UnlockMonster(gm.monsterDatas[2].owenByMap, 2);
        gm.ReplaceSquad(1, 2);
        gm.MonsterDead(gm.monsterDatas[1], false);
        gm.myCollectionDatas[0].hpCurrent = 3.0f;  // hurt in a fight...
        gm.OnApplicationPause(true);               // ...and saved when the app goes away
        gm.mapData[0].tileMapDatas[1].isOpen = true;
        gm.mapData[0].tileMapDatas[0].gateDatas[0].coinCurrent = 40;
        gm.mapData[0].Save();
    }
    // SaveFiles lists only .fun files in sorted order, so the preferences file does not appear,
    // and only the map that called Save has an entry.
    EXPECT_THAT(SaveFiles(), ElementsAre("Collection.fun", "InfoPlayer.fun", "Monster.fun", "Squad.fun",
                                         "map_World 1.fun"));
    GameManager& gm = Start();
    EXPECT_EQ(gm.Coin(), 75);
    EXPECT_TRUE(gm.monsterDatas[2].haveOwned);
    EXPECT_TRUE(gm.monsterDatas[2].tamedMonster);
    EXPECT_EQ(gm.squadPetUse[1].idPet, 2);
    // The kill was not rare, so the starter earned expKill once, too little for a level at this
    // stage.
    EXPECT_EQ(gm.myCollectionDatas[0].expCurrent, gm.monsterDatas[1].expKill);
    EXPECT_EQ(gm.myCollectionDatas[0].hpCurrent, 3.0f);
    EXPECT_TRUE(gm.mapData[0].tileMapDatas[1].isOpen);
    EXPECT_EQ(gm.mapData[0].tileMapDatas[0].gateDatas[0].coinCurrent, 40);
    EXPECT_FALSE(gm.mapData[1].locationCanGo);
}

TEST_F(GameManagerSaves, ResetAllDataDeletesTheProgressButNotTheEgg) {
    GameManager& gm = Start();
    gm.AddCoin(10);
    gm.UnlockMonster(gm.monsterDatas[3].owenByMap, 3);
    gm.ReplaceSquad(1, 3);
    // Writes a file for every map, so that the reset has each of them to delete.
    for (MapData& map : gm.mapData) map.Save();
    SaveSystem::SaveData(SaveEgg{}, PathSave::Egg());
    platform::Prefs::SetInt("first_start", 1);
    gm.mapData[1].locationCanGo = true;
    gm.mapData[0].tileMapDatas[2].isOpen = true;
    gm.mapData[0].tileMapDatas[0].gateDatas[0].coinCurrent = 12;

    // The reset has to clear both sides: the files and preferences on disk, and the manager's
    // memory, which is checked below without a restart.
    gm.ResetAllData();
    EXPECT_THAT(SaveFiles(), ElementsAre("Egg.fun"));
    EXPECT_EQ(platform::Prefs::GetInt("first_start"), 0);
    EXPECT_TRUE(gm.monsterDatas[0].haveOwned);
    EXPECT_FALSE(gm.monsterDatas[3].haveOwned);
    EXPECT_TRUE(gm.myCollectionDatas[0].unlock);
    EXPECT_FALSE(gm.myCollectionDatas[3].unlock);
    EXPECT_TRUE(gm.mapData[0].locationCanGo);
    EXPECT_FALSE(gm.mapData[1].locationCanGo);
    EXPECT_FALSE(gm.mapData[0].tileMapDatas[2].isOpen);
    EXPECT_EQ(gm.mapData[0].tileMapDatas[0].gateDatas[0].coinCurrent, 0);
    // Only progress goes back; the price of the gate is content and must come through unchanged.
    EXPECT_EQ(gm.mapData[0].tileMapDatas[0].gateDatas[0].coinRequired,
              Content().mapData[0].tileMapDatas[0].gateDatas[0].coinRequired);
}

TEST_F(GameManagerSaves, DeveloperLevelButtonsScaleEveryRecord) {
    GameManager& gm = Start();
    int refreshed = 0;
    gm.onPetsChanged = [&] { ++refreshed; };
    const float hp = gm.myCollectionDatas[0].maxHp;
    gm.ButtonCongLevel();
    EXPECT_EQ(gm.myCollectionDatas[0].levelMonster, 1);
    EXPECT_FLOAT_EQ(gm.myCollectionDatas[0].maxHp, hp * 1.1f);
    gm.ButtonTruLevel();
    EXPECT_EQ(gm.myCollectionDatas[0].levelMonster, 0);
    // Going down multiplies by 0.9 and does not undo the 1.1: from 100 the maximum would go to 110
    // and then to 99, though the level is back at 0.
    EXPECT_FLOAT_EQ(gm.myCollectionDatas[0].maxHp, hp * 1.1f * 0.9f);
    EXPECT_EQ(refreshed, 2);
    EXPECT_THAT(SaveFiles(), IsEmpty());  // developer buttons change memory only
}

TEST(PoolManager, PublishesItsEightNamedPools) {
    platform::Scene scene(1);
    PoolManager& pm = scene.CreateNode("PoolManager")->AddComponent<PoolManager>();
    // No frame is run here, so the instance pointer and the pools must be ready as soon as the
    // component is added.
    EXPECT_EQ(PoolManager::ins, &pm);
    const std::pair<platform::Pool*, const char*> pools[] = {
        {pm.poolPointCoin, "poolPointCoin"}, {pm.poolCoin, "poolCoin"},
        {pm.poolInfoMonster, "poolInfoMonster"}, {pm.poolInfoPet, "poolInfoPet"},
        {pm.poolMonsterEnemy, "poolMonsterEnemy"}, {pm.poolPet, "poolPet"},
        {pm.modelTame, "modelTame"}, {pm.effect, "effect"},
    };
    for (const auto& [pool, name] : pools) {
        ASSERT_NE(pool, nullptr) << name;
        EXPECT_EQ(pool->Name(), name);
        EXPECT_EQ(scene.FindPool(name), pool);
    }
}

}  // namespace
}  // namespace game
