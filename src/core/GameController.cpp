/*
 * Runs the flow of the game: it loads and swaps map scenes, puts the hero and his pets in place,
 * and spawns pets, effects, markers and boxes from the pools. A normal start and a map change are
 * routines spread over frames; loadingMap is set meanwhile and holds off the fall rescue and
 * further map changes. mapLoad carries the scene from IeLoadMapScene to StartLoadedMap, which
 * fills mapController, and the hero is placed after that. SetGameState tells listeners when play
 * is interrupted or resumes, and IeTick drives the timed bonuses through OnTriggerTimeCoolDown.
 */
#include "core/GameController.h"

#include "activities/PopTreasure.h"
#include "activities/TreasureBox.h"
#include "audio/AudioManager.h"
#include "audio/NameSound.h"
#include "battle/EffectTemplates.h"
#include "core/CoinFly.h"
#include "battle/EnemyMonster.h"
#include "battle/TamePointer.h"
#include "battle/BattleArea.h"
#include "battle/MonsterControl.h"
#include "battle/Pet.h"
#include "battle/PlayerCombat.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "data/AreaData.h"
#include "data/DataMyCollection.h"
#include "data/MonsterData.h"
#include "data/SaveSystem.h"
#include "data/MySquad.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/pool/Pool.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/tween/Tweens.h"
#include "player/PlayerController.h"
#include "services/AdjustManager.h"
#include "services/FirebaseManager.h"
#include "tutorial/TutorialController.h"
#include "ui/BoxUIInfoPet.h"
#include "ui/UIGamePlay.h"
#include "ui/UILoadScene.h"
#include "ui/UIManager.h"
#include "world/HealthArea.h"
#include "world/LandControl.h"
#include "world/MapController.h"

#include <algorithm>
#include <cmath>

namespace game {

using platform::Vector3;

namespace {

// Null while there is no UI manager, so callers test the result before use.
UIGamePlay* Hud() { return UIManager::ins != nullptr ? UIManager::ins->gamePlay : nullptr; }
PoolManager* Pools() { return PoolManager::ins; }

}  // namespace

GameController::GameController() {
    ins = this;
    BuildEffectTemplates();
}

// Clears the pointer if it still names this object; a controller built later has already put
// itself there and must stay reachable.
GameController::~GameController() {
    if (ins == this) ins = nullptr;
}

void GameController::BuildEffectTemplates() { EffectTemplates::Fill(*this); }

// --- state ---------------------------------------------------------------------

void GameController::SetJoystick(bool active) {
    if (UIManager::ins != nullptr && UIManager::ins->joyStick != nullptr) UIManager::ins->joyStick->SetActive(active);
}

// Switches the state and runs its side effects. Asking for the present state again is not
// filtered, so the callbacks fire again; in Tutorial the call changes nothing, so a caller cannot
// count on gameState being p afterwards.
void GameController::SetGameState(GameState p) {
    // Only the screens that close a tutorial overlay leave Tutorial, by writing
    // gameState themselves first.
    if (gameState == GameState::Tutorial) return;
    // Written before the callbacks, so one that reads gameState finds the new value.
    gameState = p;
    switch (p) {
        case GameState::None:
            // None is the one state that gives the joystick back and raises gameExitState; the
            // other cases raise gameOnState.
            SetJoystick(true);
            if (gameExitState) gameExitState();
            break;
        case GameState::OnBattle:
            // The hero keeps walking during a battle.
            if (gameOnState) gameOnState();
            break;
        case GameState::UIShow:
            SetJoystick(false);
            if (gameOnState) gameOnState();
            break;
        case GameState::Dead:
        case GameState::Tutorial:
            if (gameOnState) gameOnState();
            SetJoystick(false);
            break;
    }
}

// --- start and maps ----------------------------------------------------------------

void GameController::Start() {
    _rateCoinUp = 1.0f;
    // Has to be true by the time IeTick's first wait ends, or its loop would finish without a
    // single tick.
    _isCounter = true;
    StartRoutine(IeTick());
    treasureCoinSubscription = PopTreasure::OnClaimTreasureBoxCoin.Subscribe([this] { OnClaimTreasureBox(); });
}

// Takes one of two ways in. Test mode with a map in the scene starts everything at once, within
// this call; otherwise IeStartGame does it over several frames, after unloading the map that was
// present.
void GameController::StartGame() {
    if (player == nullptr || GameManager::ins == nullptr) {
        platform::Log::Error("GameController: StartGame needs the hero and the game manager");
        return;
    }
    MapController* present = GetScene().FindObjectOfType<MapController>();
    // Test mode plays a map already in the scene; without one it loads the map as
    // a normal start does, or the hero would fall through an empty world.
    if (!GameManager::ins->testMode || present == nullptr) {
        StartRoutine(IeStartGame(present));
        return;
    }
    if (TutorialController::ins != nullptr) TutorialController::ins->FirstLoad();
    mapController = present;
    if (mapController != nullptr) mapController->OnStart();
    // Empties the pet lists and subscribes to OnPetSpawn, so it has to come before the squad is
    // spawned: a pet spawned earlier would be missing from petInSquad and would be neither ticked
    // nor placed.
    if (player->playerCombat != nullptr) player->playerCombat->StartGame();
    for (auto& slot : GameManager::ins->squadPetUse) SpawnPet(slot, false, false);
    if (UIManager::ins != nullptr) UIManager::ins->StartGame();
    player->PlayerStart();
    // Needs both the map and the spawned squad, since it moves the hero to the revival point and
    // gathers the pets in petInSquad around him.
    OnPositionPlayerStartGame();
    if (TutorialController::ins != nullptr) TutorialController::ins->SecondLoad();
}

// Normal start of a game. loadingMap stays set from the first line until the hero has been placed,
// because until then he may have no ground under him and Update would take that for a fall.
platform::Routine GameController::IeStartGame(MapController* previous) {
    loadingMap = true;
    player->LoadMap();
    if (previous != nullptr) UnloadSceneOf(previous);
    // Map 1 is the fallback. If the chosen map fails, the loader routine writes the replacement
    // into mapChoice, so later reads give the map that was tried last.
    co_await IeLoadMapScene(GameManager::ins->mapChoice, 1);
    if (canShowTutorial && TutorialController::ins != nullptr) TutorialController::ins->FirstLoad();
    StartLoadedMap();
    // As in test mode, this comes before the pets are spawned, or their spawn events would go
    // unheard.
    if (player->playerCombat != nullptr) player->playerCombat->StartGame();
    ActiveCamMap();
    for (auto& slot : GameManager::ins->squadPetUse) SpawnPet(slot, false, false);
    player->PlayerStart();
    OnPositionPlayerStartGame();
    if (UIManager::ins != nullptr) UIManager::ins->StartGame();
    if (TutorialController::ins != nullptr) TutorialController::ins->SecondLoad();
    // Reads mapChoice after the load: if a saved choice of 7 failed and map 1 was loaded instead,
    // both services are told 1.
    FirebaseManager::LogEvent("level_start", GameManager::ins->mapChoice);
    AdjustManager::LevelStart(GameManager::ins->mapChoice);
    loadingMap = false;
    // A run that starts on a healing point heals the squad once it is in place: the
    // hero was standing in it before his pets came, so walking in never happened
    // for them.
    co_await platform::NextFrame();
    // Null when no map could be started, so it is tested again after the wait.
    if (mapController != nullptr) {
        for (HealthArea* heal : mapController->healthArea) heal->HealHere();
    }
}

// Loads the scene of map `index`, or else of the fallback, or else of map 1, and leaves the
// operation in mapLoad. It returns no result: StartLoadedMap finds out from mapLoad whether there
// is a map to start.
platform::Routine GameController::IeLoadMapScene(int index, int fallback) {
    auto* loader = GetScene().GetFacility<platform::SceneLoader>();
    if (loader == nullptr) {
        platform::Log::Error("GameController: no scene loader");
        co_return;
    }
    // The waits capture a plain pointer (mapLoad keeps the operation alive): GCC 12
    // destroys a lambda written inside a co_await expression twice, so what such a
    // lambda captures must have nothing to release.
    const int tries[] = {index, fallback, 1};
    for (size_t i = 0; i < std::size(tries); ++i) {
        const int map = tries[i];
        // Skips a map that has already failed. Index 5 with fallback 3 tries 5, 3, 1; index 5 with
        // fallback 1 tries 5, 1; index 1 with fallback 4 tries 1, 4.
        if (i > 0 && (map == tries[i - 1] || map == index)) continue;
        if (i > 0) {
            platform::Log::Error("Map{} cannot be played; going to Map{}", index, map);
            if (GameManager::ins != nullptr) {
                // Saved before the replacement is loaded, so the stored choice no longer names the
                // map that failed.
                GameManager::ins->mapChoice = map;
                GameManager::ins->SaveInfoPlayer();
            }
        }
        mapLoad = loader->LoadSceneAsync("Map" + std::to_string(map));
        platform::AsyncOperation* op = mapLoad.get();
        co_await platform::Until([op] { return op->isDone; });
        if (!mapLoad->Failed()) co_return;
    }
    platform::Log::Error("No map scene can be played");
}

// Looks for the controller under the loaded scene's own root, not in the whole scene, where a
// previous map that is still being unloaded could be found instead. Without one mapController ends
// up null, and the code that places the hero and his pets tests for that.
void GameController::StartLoadedMap() {
    mapController = mapLoad != nullptr && mapLoad->root != nullptr
                        ? mapLoad->root->GetComponentInChildren<MapController>(true)
                        : nullptr;
    if (mapController == nullptr) {
        platform::Log::Error("GameController: the loaded map has no MapController");
        return;
    }
    mapController->OnStart();
    PrewarmForFights();
}

// Makes hit effects and tween room ahead of the first fight, so that they need not be created
// during it. Needs mapController. With a biggest group of 4 and a squad of 3 slots it reckons with
// 4 + 3 + 1 = 8 fighters.
void GameController::PrewarmForFights() {
    // One area fights at a time: its biggest group, the squad and the hero.
    int biggestGroup = 0;
    for (LandControl* land : mapController->allLandInMap) {
        for (BattleArea* area : land->allBattleAreas) {
            // An area without data or without a list of group sizes adds nothing to the maximum.
            if (area->areaData == nullptr || !area->areaData->number) continue;
            for (int number : *area->areaData->number) biggestGroup = std::max(biggestGroup, number);
        }
    }
    // Counts slots, locked and empty ones included, so the estimate can be higher than the pets
    // that really fight.
    const int squad = GameManager::ins != nullptr ? static_cast<int>(GameManager::ins->squadPetUse.size()) : 0;
    const int fighters = biggestGroup + squad + 1;
    if (Pools() != nullptr && Pools()->effect != nullptr && hitEffect.Valid()) {
        Pools()->effect->Prewarm(hitEffect, fighters * HitEffectsPerFighter);
    }
    GetScene().GetTweens().Reserve(fighters * TweensPerFighter + TweensBesideFights);
}

// Tells a healing point that the hero was put on its centre. Height is left out of the comparison
// and 0.01 allows for rounding: a hero at (4, 0.3, 7) matches a point at (4, 0, 7).
void GameController::PlacedAt(Vector3 position) {
    if (mapController == nullptr) return;
    for (HealthArea* area : mapController->healthArea) {
        Vector3 at = area->GetNode().Position();
        if (std::fabs(at.x - position.x) < 0.01f && std::fabs(at.z - position.z) < 0.01f) area->HeroPlaced();
    }
}

// Asks for two things: a "Ground" collider near the point and walkable mesh within 1 unit. If
// physics, the nav world or its mesh is absent, that test counts as passed, so its absence alone
// does not send the hero away.
bool GameController::StandsOnOpenGround(Vector3 point) const {
    // A closed land is hidden, and its ground with it; its walkable mesh stays.
    auto* physics = GetScene().GetFacility<platform::Physics>();
    platform::RaycastHit hit;
    // The ray starts 2 units above the point and runs 4 down, so it finds ground up to 2 units
    // above or below it.
    if (physics != nullptr && !physics->Raycast(point + Vector3::Up() * 2.0f, Vector3::Down(), 4.0f, "Ground", hit)) {
        return false;
    }
    auto* nav = GetScene().GetFacility<platform::NavWorld>();
    Vector3 found;
    return nav == nullptr || !nav->HasMesh() || nav->SamplePosition(point, 1.0f, found);
}

// Brings the hero back to the map's revival point and gathers his pets within about 1 unit of it.
// `why` completes the log sentence after "the hero", so it has to start with a verb.
void GameController::RescueToRevivalPoint(const char* why) {
    if (player == nullptr || player->main == nullptr || mapController == nullptr) return;
    const Vector3 revival = mapController->GetAreaRevive();
    platform::Log::Warning("GameController: the hero {} at ({:.1f}, {:.1f}, {:.1f}); brought to the revival point", why,
                           player->main->Position().x, player->main->Position().y, player->main->Position().z);
    player->main->SetPosition(revival);
    // Without this the speed gathered in the fall would carry on from the new position.
    if (player->rd != nullptr) player->rd->velocity = {};
    PlacedAt(revival);
    if (player->playerCombat == nullptr) return;
    for (MonsterControl* pet : player->playerCombat->petInSquad) {
        pet->PetOnNewMap(RandomNavSphere(revival, 1.0f));
    }
}

void GameController::Update(float /*dt*/) {
    // During a load the ground is being exchanged, so a low position says nothing about a fall.
    if (loadingMap || player == nullptr || player->main == nullptr) return;
    if (player->main->Position().y < FallLimit) RescueToRevivalPoint("fell below the world");
}

void GameController::OnPositionPlayerStartGame() {
    if (mapController != nullptr && player->main != nullptr) {
        player->main->SetPosition(mapController->GetAreaRevive());
        PlacedAt(player->main->Position());
    }
    // The pets gather even when there is no map: they are then placed around the hero's present
    // position.
    if (player->playerCombat == nullptr || player->main == nullptr) return;
    for (MonsterControl* pet : player->playerCombat->petInSquad) {
        pet->PetOnNewMap(RandomNavSphere(player->main->Position(), 1.0f));
    }
}

// Finds the scene to unload by climbing from the controller to the direct child of the root; a
// controller at Map3/World/Control ends at Map3.
void GameController::UnloadSceneOf(MapController* controller) {
    auto* loader = GetScene().GetFacility<platform::SceneLoader>();
    if (loader == nullptr || controller == nullptr) return;
    // A map scene is a direct child of the scene's root, named after the scene.
    platform::Node* top = &controller->GetNode();
    while (top->Parent() != nullptr && top->Parent() != &GetScene().Root()) top = top->Parent();
    // A map that the loader does not know, such as one placed in the scene by hand, is left as it
    // is.
    if (loader->IsLoaded(top->Name())) loader->UnloadSceneAsync(top->Name());
}

// Clears what the old map leaves in shared places: falling coins, the battle, enemies, markers,
// effects and the HUD's map-bound buttons. ChangeMap calls it while the map scene is still there,
// since ending the battle goes through one of its areas.
void GameController::LeaveMap() {
    PlayerStopFallCoin();
    // Before the enemies are despawned, so that the pets have dropped their opponents by the time
    // those go back to the pool.
    if (player != nullptr && player->playerCombat != nullptr) player->playerCombat->LeaveMap();
    // PlayerCombat::LeaveMap leaves the game state alone, so a battle cut short by the departure
    // is closed here.
    if (gameState == GameState::OnBattle) SetGameState(GameState::None);
    PoolManager* pools = Pools();
    if (pools != nullptr && pools->poolMonsterEnemy != nullptr) {
        for (platform::Node* node : pools->poolMonsterEnemy->Spawned()) {
            if (auto* enemy = node->GetComponent<EnemyMonster>()) enemy->LeaveMap();
        }
        pools->poolMonsterEnemy->DespawnAll();
    }
    // Coins on their way to a gate marker were booked when they left the hero;
    // only the ones flying to him still have somewhere to land.
    if (pools != nullptr && pools->poolCoin != nullptr && player != nullptr) {
        for (platform::Node* node : pools->poolCoin->Spawned()) {
            auto* coin = node->GetComponent<CoinFly>();
            // The coin pool also serves smoke and level-up effects. They have no CoinFly, so they
            // are passed over here and left to their own timed despawn.
            if (coin != nullptr && coin->targetMove.Get() != player->main) pools->poolCoin->Despawn(node);
        }
    }
    if (pools != nullptr) {
        for (platform::Pool* pool : {pools->poolPointCoin, pools->modelTame, pools->effect}) {
            if (pool != nullptr) pool->DespawnAll();
        }
    }
    if (UIGamePlay* hud = Hud()) {
        hud->SetFightRare(false, nullptr);
        hud->SetBycycle(nullptr);
    }
}

// Saves the choice, tears down the old map and starts the load of the new one behind the loading
// screen. The order matters: battle and pools are cleaned while the old scene exists, and its
// saves are flushed before the new map loads. A call during a load is dropped, not queued.
void GameController::ChangeMap(int index) {
    if (GameManager::ins == nullptr || player == nullptr) return;
    if (loadingMap) {
        platform::Log::Warning("GameController: a map is still loading; Map{} ignored", index);
        return;
    }
    // Kept for two uses in IeLoadScene: the map to fall back on, and whether the hero is going to
    // a lower or a higher number.
    const int previous = GameManager::ins->mapChoice;
    GameManager::ins->mapChoice = index;
    GameManager::ins->SaveInfoPlayer();
    if (mapController != nullptr) {
        mapController->destroing = true;
        mapController->UnloadMap();
        LeaveMap();
        // After LeaveMap, which still reaches the battle area inside this scene.
        UnloadSceneOf(mapController);
        mapController = nullptr;
    }
    // The old map's saves are on disk before the new one loads over them.
    SaveSystem::Flush();
    // Set before the routine is started, so from here on a second call is refused however soon the
    // routine gets to run.
    loadingMap = true;
    platform::RoutineHandle load = StartRoutine(IeLoadScene(index, previous));
    std::function<void()> onDark = [] {
        if (UIManager::ins != nullptr) UIManager::ins->ShowUI(MenuUI::GamePlay);
    };
    // Uses player without a test, relying on the check at the top of ChangeMap.
    std::function<void()> complete = [this] {
        player->VutXe();
        player->OnNewMap();
    };
    if (UIManager::ins != nullptr && UIManager::ins->loadScene != nullptr) {
        UIManager::ins->loadScene->OnShow(load, onDark, complete);
        return;
    }
    // Without the interface there is no fade: the callbacks follow the load.
    StartRoutine([](platform::RoutineHandle c, std::function<void()> dark, std::function<void()> done) -> platform::Routine {
        // The lambda captures nothing and gets its values as parameters, because a coroutine keeps
        // copies of its parameters in its frame, while captures would stay in the temporary lambda
        // object and be gone after the first suspension.
        co_await platform::WaitFor(c);
        dark();
        done();
    }(load, onDark, complete));
}

// Loads and starts the new map while the screen is covered. Falls back to `previous`, the map the
// hero came from, if `index` cannot be loaded.
platform::Routine GameController::IeLoadScene(int index, int previous) {
    loadingMap = true;
    player->LoadMap();
    // Needed even though LeaveMap does the same: ChangeMap skips LeaveMap when there was no
    // mapController.
    if (auto* pools = Pools(); pools != nullptr && pools->poolMonsterEnemy != nullptr) pools->poolMonsterEnemy->DespawnAll();
    co_await IeLoadMapScene(index, previous);
    // Coming back to a map of lower number, the hero arrives at its teleport gate;
    // turned back from a map that cannot be played, too, for that is where he left.
    const int arrived = GameManager::ins != nullptr ? GameManager::ins->mapChoice : index;
    // From map 5 to 2 gives true, the teleport gate; from 2 to 3 gives false, the start point. If
    // 3 fails and 2 is loaded again, arrived differs from index and the result is true.
    const bool preMap = arrived == index ? index < previous : true;
    ActiveCamMap();
    // Emptied before StartLoadedMap, so that nothing the new map spawns from these pools is swept
    // away with the leftovers.
    if (auto* pools = Pools()) {
        for (platform::Pool* pool : {pools->poolPointCoin, pools->modelTame, pools->effect}) {
            if (pool != nullptr) pool->DespawnAll();
        }
    }
    StartLoadedMap();
    PlayerOnNewMap(preMap);
    // Cleared after the hero has been placed, so the fall check in Update starts from his new
    // position.
    loadingMap = false;
}

// Puts the hero at the gate or the start point of the new map, then his pets around him. Without a
// usable arrival point he is taken to the revival point instead.
void GameController::PlayerOnNewMap(bool preMap) {
    if (player->rd != nullptr) player->rd->velocity = {};
    if (mapController != nullptr && player->main != nullptr) {
        platform::Node* point = preMap ? mapController->pointGateTele : mapController->pointStart;
        if (point != nullptr) player->main->SetPosition(point->Position());
        // An arrival on a land that is closed again (its map file was reset) or off
        // the walkable mesh would leave him falling for ever.
        if (point == nullptr || !StandsOnOpenGround(point->Position())) {
            RescueToRevivalPoint(point == nullptr ? "has no arrival point" : "arrived off open ground");
        }
    }
    if (player->playerCombat == nullptr || player->main == nullptr) return;
    // Reads the hero's position after a possible rescue, so the pets gather where he ended up and
    // not at the rejected arrival point.
    for (MonsterControl* pet : player->playerCombat->petInSquad) {
        pet->PetOnNewMap(RandomNavSphere(player->main->Position(), 1.0f));
    }
}

// Revives on the spot: the hero is not moved, beaten pets are spawned again at full health and the
// others start to heal. State None then gives back the joystick that the lost battle had hidden.
void GameController::Revive() {
    if (player == nullptr) return;
    if (player->playerCombat != nullptr) player->playerCombat->OnHealthArea();
    player->SetStatus(PlayerStatus::FreeTime);
    SetGameState(GameState::None);
}

// Unlike Revive, moves the hero to the revival point and leaves the healing to the healing point
// there instead of calling OnHealthArea itself.
void GameController::ReviveOnHealingPoint() {
    if (player == nullptr) return;
    if (mapController != nullptr && player->main != nullptr) {
        player->main->SetPosition(mapController->GetAreaRevive());
        PlacedAt(player->main->Position());
        // Beaten while already standing in that healing point, he is put where he
        // stands and never walks in: the point heals him now, or no one would.
        const Vector3 at = player->main->Position();
        for (HealthArea* area : mapController->healthArea) {
            const Vector3 p = area->GetNode().Position();
            if (std::fabs(p.x - at.x) < 0.01f && std::fabs(p.z - at.z) < 0.01f) area->HealHere();
        }
    }
    player->SetStatus(PlayerStatus::FreeTime);
    SetGameState(GameState::None);
}

// Switches a camera on 0.2 seconds after the other one was switched off; a null camera is ignored.
platform::Routine GameController::IeActiveCam(platform::Node* on) {
    co_await platform::Wait(0.2f);
    if (on != nullptr) on->SetActive(true);
}

void GameController::ActiveCamMap() {
    if (camFishing != nullptr) camFishing->SetActive(false);
    StartRoutine(IeActiveCam(camPlayer));
}

void GameController::ActiveCamFishing() {
    if (camPlayer != nullptr) camPlayer->SetActive(false);
    StartRoutine(IeActiveCam(camFishing));
}

// --- spawning ---------------------------------------------------------------------

const platform::Template& GameController::PetTemplate(int idMonster, bool evolve) {
    // The index is not tested here: idMonster has to lie within monsterDatas, which SpawnPet makes
    // sure of before it asks.
    return monsterTemplates.GetPetPrefab(GameManager::ins->monsterDatas[static_cast<size_t>(idMonster)], evolve);
}

// Spawns the pet of a squad slot near the hero and announces it. The pet keeps the address of the
// slot, so the slot must stay where it is while the pet is in use. `fullPower` restores the
// record's health first; otherwise the pet starts with what the record holds. A locked or empty
// slot is passed over silently.
void GameController::SpawnPet(MySquad& mySquad, bool hasSmoke, bool fullPower) {
    if (!mySquad.unlock || mySquad.idPet < 0) return;
    auto* gm = GameManager::ins;
    PoolManager* pools = Pools();
    if (gm == nullptr || pools == nullptr || pools->poolPet == nullptr || player == nullptr || player->main == nullptr) {
        platform::Log::Error("GameController: cannot spawn a pet without the game manager, its pools and the hero");
        return;
    }
    // The species number indexes both lists, so it has to fit both.
    if (static_cast<size_t>(mySquad.idPet) >= gm->monsterDatas.size() ||
        static_cast<size_t>(mySquad.idPet) >= gm->myCollectionDatas.size()) {
        platform::Log::Warning("Squad slot {} holds species {}, which the catalogue does not have", mySquad.indexSlot,
                               mySquad.idPet);
        return;
    }
    DataMyCollection& record = gm->myCollectionDatas[static_cast<size_t>(mySquad.idPet)];
    Vector3 pos = RandomNavSphere(player->main->Position(), 1.0f);
    platform::Node* node = pools->poolPet->Spawn(PetTemplate(mySquad.idPet, record.evolve), pos, {});
    Pet* pet = node != nullptr ? node->GetComponent<Pet>() : nullptr;
    if (pet == nullptr) return;
    pet->CreateInfoMonster(infoMonsterUI);
    pet->squadPetUse = &mySquad;
    // A slot number beyond the HUD's boxes does not stop the spawn; the pet is just not given a
    // box here.
    if (auto* hud = Hud(); hud != nullptr && mySquad.indexSlot >= 0 &&
                           static_cast<size_t>(mySquad.indexSlot) < hud->infoPets.size()) {
        pet->infoPetUIGamePlay = hud->infoPets[static_cast<size_t>(mySquad.indexSlot)];
        if (pet->infoPetUIGamePlay != nullptr) pet->infoPetUIGamePlay->UpdateInfo(pet);
    }
    // Before OnSpawn, because a pet that starts from a record at 0 dies during its start.
    if (fullPower) record.Revive();
    pet->OnSpawn(player);
    if (player->playerCombat != nullptr) player->playerCombat->AddPetToSquad(pet);
    mySquad.monster = pet;
    // Raised once the pet is fully set up: PlayerCombat reacts by listing it, adding a running
    // attack boost and, during a battle, sending it to an opponent straight away.
    OnPetSpawn.Invoke(pet);
    if (hasSmoke) SpawnSmoke(pos);
}

// Exchanges the pet of a slot after the slot's species has changed hands: the old one leaves the
// lists and the pool's active set, then the new one appears in smoke with the health its record
// holds.
void GameController::SpawnPetReplace(MySquad& mySquad) {
    if (mySquad.monster != nullptr) {
        MonsterControl* old = mySquad.monster;
        if (player != nullptr && player->playerCombat != nullptr) player->playerCombat->RemovePetOutSquad(old);
        // A beaten pet was already despawned by PlayerCombat::PetDead; the test keeps it from
        // being returned a second time.
        if (old->GetNode().ActiveSelf() && Pools() != nullptr && Pools()->poolPet != nullptr) {
            Pools()->poolPet->Despawn(&old->GetNode());
        }
        // SpawnPet returns early for a locked or empty slot, which would otherwise go on pointing
        // at the despawned pet.
        mySquad.monster = nullptr;
    }
    SpawnPet(mySquad, true, false);
}

// Picks a random point around `origin`, on the walkable mesh where it can. With origin (10, 0, 4),
// dist 1.5 and a draw of x 0.4 and z -0.2, it probes at (10.6, 1, 3.7). Without a controller it
// returns origin itself.
Vector3 GameController::RandomNavSphere(Vector3 origin, float dist) {
    if (ins == nullptr) return origin;
    platform::Random& random = ins->GetRandom();
    Vector3 r = random.InsideUnitSphere();
    Vector3 probe{origin.x + r.x * dist, origin.y + 1.0f, origin.z + r.z * dist};
    Vector3 found;
    auto* nav = ins->GetScene().GetFacility<platform::NavWorld>();
    if (nav != nullptr && nav->HasMesh() && nav->SamplePosition(probe, dist, found)) return found;
    // With no mesh near the probe, a new draw gives a point at origin's own height, which nothing
    // has checked for ground.
    Vector3 r2 = random.InsideUnitSphere();
    return {origin.x + r2.x * dist, origin.y, origin.z + r2.z * dist};
}

// --- effects --------------------------------------------------------------------------

void GameController::SpawnSmoke(Vector3 pos) {
    if (Pools() == nullptr || Pools()->poolCoin == nullptr) return;
    // Spawns now and returns the node after 2 seconds; the other effects below work the same way
    // with their own times.
    Pools()->poolCoin->Despawn(Pools()->poolCoin->Spawn(smokeExplo, pos), 2.0f);
}

void GameController::SpawnLevelUp(Vector3 posSpawn) {
    if (Pools() == nullptr || Pools()->poolCoin == nullptr) return;
    Pools()->poolCoin->Despawn(Pools()->poolCoin->Spawn(effectLevelUp, posSpawn, platform::Quaternion::Euler(-90, 0, 0)),
                               2.5f);
}

void GameController::SpawnHitEffect(Vector3 pos) {
    if (Pools() == nullptr || Pools()->effect == nullptr) return;
    Pools()->effect->Despawn(Pools()->effect->Spawn(hitEffect, pos), 0.5f);
}

void GameController::CoinExploEffect() {
    if (Pools() == nullptr || Pools()->effect == nullptr || player == nullptr || player->main == nullptr) return;
    Pools()->effect->Despawn(Pools()->effect->Spawn(coinExplo, player->main->Position()), 0.5f);
}

void GameController::EnchantEffect(Vector3 pos) {
    if (Pools() == nullptr || Pools()->effect == nullptr) return;
    Pools()->effect->Despawn(Pools()->effect->Spawn(enchantRareEffect, pos), 2.0f);
}

// Places a taming marker at the monster and links the two through OnSpawn. It comes from
// poolPointCoin, which is emptied on a map change, so markers do not outlive their map.
void GameController::SpawnPointerTame(EnemyMonster* enemyMonster) {
    if (Pools() == nullptr || Pools()->poolPointCoin == nullptr || enemyMonster == nullptr) return;
    platform::Node* node = Pools()->poolPointCoin->Spawn(pointerTamePrefab, enemyMonster->GetNode().Position(), {});
    if (auto* pointer = node != nullptr ? node->GetComponent<TamePointer>() : nullptr) pointer->OnSpawn(enemyMonster);
}

// Drops a treasure box for a battle area. It shares the pool with the short effects but gets no
// timed despawn, so it stays until something returns it, at the latest the clearing of that pool
// on a map change.
void GameController::SpawnTreasureBox(Vector3 posSpawn, BattleArea* battleArea, int coin) {
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayOther(NameSound::CoinExplo);
    platform::Node* node = Pools() != nullptr && Pools()->effect != nullptr ? Pools()->effect->Spawn(treasureBoxPrefab, posSpawn)
                                                                            : nullptr;
    auto* box = node != nullptr ? node->GetComponent<TreasureBox>() : nullptr;
    if (box == nullptr) {
        // Nothing would ever open it: the area must not wait for it before its
        // beaten monsters can be tamed.
        if (battleArea != nullptr) battleArea->hasTreasuaBox = false;
        return;
    }
    box->OnSpawn(player, battleArea, coin);
    box->Fall(posSpawn);
}

// --- the game tick and the coin-rate bonus ----------------------------------------------

platform::Routine GameController::IeTick() {
    // Deadlines, not lengths: a tick every second of game time, however the frames fall.
    double next = GetClock().PreciseTime() + StepCoolDown;
    // A late wake-up shortens the next wait. Started at 10.0, the first tick is due at 11.0; if it
    // comes at 11.03, the next wait is 0.97 and the delay does not add up.
    co_await platform::Wait(static_cast<float>(next - GetClock().PreciseTime()));
    while (_isCounter) {
        OnTriggerTimeCoolDown.Invoke(StepCoolDown);
        next += StepCoolDown;
        co_await platform::Wait(static_cast<float>(next - GetClock().PreciseTime()));
    }
}

// Starts the coin bonus, or sets its time back to full if it is already running.
void GameController::OnClaimTreasureBox() {
    _rateCoinUp = CoinRateBonus;
    _startTimeUpCoin = TimeUpCoin;
    if (auto* hud = Hud()) hud->TimeCoin(TimeUpCoin);
    // A second subscription would take the tick off twice and halve the bonus time.
    if (_isRateUpCoin) return;
    _isRateUpCoin = true;
    coinTickSubscription = OnTriggerTimeCoolDown.Subscribe([this](float t) { TriggerTimeCoolDown(t); });
}

// Counts the bonus down by one tick. With 2 seconds left and ticks of 1, the first leaves 1 and
// the second reaches 0, which sets the rate back to 1.
void GameController::TriggerTimeCoolDown(float t) {
    if (!_isRateUpCoin) return;
    _startTimeUpCoin -= t;
    if (auto* hud = Hud()) hud->TimeCoin(_startTimeUpCoin);
    if (_startTimeUpCoin > 0.0f) return;
    _isRateUpCoin = false;
    _rateCoinUp = 1.0f;
    // Done last, as it drops the subscription through which this call came; the next claim makes a
    // new one.
    coinTickSubscription.Reset();
}

}  // namespace game
