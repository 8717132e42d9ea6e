#pragma once

#include "battle/MonsterTemplates.h"
#include "core/GameEvent.h"
#include "core/GameState.h"
#include "platform/math/Vector3.h"
#include "platform/pool/Template.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Behaviour.h"
#include "ui/TypeView3D.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {
class Camera;
class Node;
}  // namespace platform

namespace game {

class BattleArea;
class EnemyMonster;
class MapController;
class MonsterData;
class Pet;
class PlayerController;
class PointCoint;
struct MySquad;

// Runs the game inside the game scene: the game state (which decides whether the
// joystick works and whether the HUD is busy), the start of play and every map
// change, the squad's pets, the short-lived effects, the two cameras, revival, and
// the one-second game tick that drives the timed bonuses.
class GameController : public platform::Behaviour {
public:
    static inline GameController* ins = nullptr;

    static constexpr float TimeUpCoin = 300.0f;   // seconds of the coin-rate bonus
    static constexpr float StepCoolDown = 1.0f;   // seconds between game ticks
    static constexpr float CoinRateBonus = 1.5f;  // coin multiplier while the bonus runs

    platform::Template pointCointPrefab;
    platform::Template coinPrefab;
    platform::Template effectLevelUp;
    platform::Template smokeExplo;
    platform::Template hitEffect;
    platform::Template coinExplo;
    platform::Template enchantRareEffect;
    platform::Template pointerTamePrefab;
    platform::Template infoMonsterUI;
    platform::Template treasureBoxPrefab;
    platform::Node* camPlayer = nullptr;   // the rig that follows the hero on the map
    platform::Node* camFishing = nullptr;  // fishing and the map screen
    PlayerController* player = nullptr;
    std::function<void()> gameOnState;     // the state became OnBattle, UIShow, Dead or Tutorial
    std::function<void()> gameExitState;   // the state became None
    MapController* mapController = nullptr;
    platform::Camera* mainCam = nullptr;
    GameState gameState = GameState::None;
    bool canShowTutorial = false;
    platform::RoutineHandle pFallCoin;
    // The wild monster, pet, preview and bullet templates of every species and stage.
    MonsterTemplates monsterTemplates;

    // The game tick (its argument is the seconds elapsed, always 1) and new pets.
    static inline GameEvent<float> OnTriggerTimeCoolDown;
    static inline GameEvent<Pet*> OnPetSpawn;

    GameController();
    ~GameController() override;

    float RateCoinUp() const { return _rateCoinUp; }
    bool CoinBonusRunning() const { return _isRateUpCoin; }
    float CoinBonusLeft() const { return _startTimeUpCoin; }

    // --- state ---
    void SetGameState(GameState p);

    // --- start and maps ---
    void StartGame();
    void ChangeMap(int index);
    // True from the start of a load until the new map has started.
    bool LoadingMap() const { return loadingMap; }
    void Revive();
    void ReviveOnHealingPoint();
    void ActiveCamMap();
    void ActiveCamFishing();

    // --- spawning ---
    void SpawnPet(MySquad& mySquad, bool hasSmoke, bool fullPower);
    void SpawnPetReplace(MySquad& mySquad);
    // A random walkable point near `origin`: within `dist` across, on the mesh when
    // there is one there.
    static platform::Vector3 RandomNavSphere(platform::Vector3 origin, float dist);

    // --- effects: each handed out of a pool and taken back after its time ---
    void SpawnSmoke(platform::Vector3 pos);
    void SpawnLevelUp(platform::Vector3 posSpawn);
    void SpawnHitEffect(platform::Vector3 pos);
    void CoinExploEffect();
    void EnchantEffect(platform::Vector3 pos);
    // The taming marker over a beaten monster that waits to be tamed.
    void SpawnPointerTame(EnemyMonster* enemyMonster);
    // The box a clear drops, worth the coins the group dropped.
    void SpawnTreasureBox(platform::Vector3 posSpawn, BattleArea* battleArea, int coin);

    // --- the 3D preview of the popups ---
    // The stage the popups' model views draw: a node far below the world, out of
    // the map camera's reach, that holds the one preview model on show.
    platform::Node* View3DStage();
    // The species' preview model of that form alone on the stage (every other
    // preview model goes back to its pool, the treasure box is hidden).
    platform::Node* SpawnMonster3DView(MonsterData& monster, TypeView3D typeView3D, bool evolve);
    // The treasure box on the stage, turning; or off it.
    void TreasureViewActive(bool value);
    platform::Node* treasuaBoxView = nullptr;

    // --- coin flow ---
    // A gate's coin marker, lying flat at posSpawn.
    platform::Node* SpawnPointCoint(platform::Vector3 posSpawn);
    // The hero's coins stream into a gate's marker, one coin a frame, each booked
    // at once; `coinCompleteMove` receives each arriving coin's value.
    void PlayerFallCoin(PointCoint* pointCoint, platform::Node* target, std::function<void(int)> coinCompleteMove);
    // Stops the stream; coins already flying still arrive.
    void PlayerStopFallCoin();
    // A burst of `count` coins at posSpawn that fly to the hero: 20 of count / 10
    // when count reaches 10, and 2 × (r × 70 / 100) of 1 for a remainder r of 2 or
    // more. `moveComplete` receives each arriving coin's value.
    void EnemyFallCoin(int count, platform::Vector3 posSpawn, std::function<void(int)> moveComplete);

    // --- the coin-rate bonus of a treasure box ---
    void OnClaimTreasureBox();
    void TriggerTimeCoolDown(float t);

    void Start() override;
    // Nobody is stranded: a hero fallen below the world is brought to the revival point.
    void Update(float dt) override;

    static constexpr float FallLimit = -20.0f;  // world units below the ground (at 0)
    // A hit effect stays half a second; a fighter's attack clip lands at most a
    // double blow in that time, and the next may land before the pool's tick
    // takes the oldest back.
    static constexpr int HitEffectsPerFighter = 3;
    // A blow taken starts a health-bar fill of a fifth of a second, a fall starts
    // one more; a fighter hit from several sides has a few running at once.
    static constexpr int TweensPerFighter = 4;
    // The tweens of play outside the fight: the HUD's, coin flights, pointers.
    static constexpr int TweensBesideFights = 64;

private:
    platform::Routine IeStartGame(MapController* previous);
    platform::Routine IeLoadScene(int index, int previous);
    platform::Routine IeTick();
    platform::Routine IeActiveCam(platform::Node* on);
    // Loads "Map" + index; when that scene cannot be built, the map the hero came
    // from (`fallback`), then the first map (a save pointing at a map this build
    // does not have). mapChoice and the player file follow what was loaded.
    platform::Routine IeLoadMapScene(int index, int fallback);
    void StartLoadedMap();
    // Makes ahead what the map's biggest fight can have in the air at once, so no
    // frame of that fight builds an effect or grows the tween list.
    void PrewarmForFights();
    void OnPositionPlayerStartGame();
    void PlayerOnNewMap(bool preMap);
    void UnloadSceneOf(MapController* controller);
    // The hero stands at `position`, at the start of play or a revival: a healing
    // point there heals him but does not count as reached.
    void PlacedAt(platform::Vector3 position);
    // Open ground of the loaded map under `point`, on its walkable mesh.
    bool StandsOnOpenGround(platform::Vector3 point) const;
    void RescueToRevivalPoint(const char* why);
    // Before a map scene is unloaded: its battle ends, the coin stream into its gate
    // stops, and nothing of the game scene keeps pointing into it.
    void LeaveMap();
    void SetJoystick(bool active);
    const platform::Template& PetTemplate(int idMonster, bool evolve);
    void BuildEffectTemplates();
    platform::Routine IeDropCoin(int steps, int value, platform::Vector3 posSpawn, std::function<void(int)> moveComplete);
    platform::Routine IePlayerFallCoin(PointCoint* pointCoint, platform::Node* target,
                                       std::function<void(int)> coinCompleteMove);
    void CoinToGate(PointCoint* pointCoint, platform::Node* target, int valueCoin,
                    const std::function<void(int)>& coinCompleteMove);

    bool _isRateUpCoin = false;
    bool _isCounter = false;
    float _rateCoinUp = 1.0f;
    float _startTimeUpCoin = 0.0f;
    bool loadingMap = false;
    platform::Node* view3DStage = nullptr;
    std::shared_ptr<platform::AsyncOperation> mapLoad;
    GameEvent<>::Subscription treasureCoinSubscription;
    GameEvent<float>::Subscription coinTickSubscription;
};

}  // namespace game
