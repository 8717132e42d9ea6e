/*
 * Moves a wild monster between wandering, fighting and lying beaten, with statePet deciding what
 * each UpdateLoop step does. OnFight and ExitBattle switch between the first two; TakeDamage pays
 * out the coins and then either returns the monster to its pool or leaves it waiting for the hero.
 * The tamedMonster flag on the species record reserves the chance for one beaten monster at a
 * time, so WaitTame and LeaveMap clear it when that chance is lost. The overhead display has to be
 * attached before the level or rare power is set, because the numbers reach it only if it exists.
 */
#include "battle/EnemyMonster.h"

#include "battle/BattleArea.h"
#include "battle/MonsterTemplates.h"
#include "battle/TamePointer.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "data/MonsterData.h"
#include "platform/anim/Animator.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/nav/NavAgent.h"
#include "platform/pool/Pool.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "player/PlayerController.h"
#include "ui/HealthBar.h"
#include "ui/InfoMonsterUI.h"
#include "ui/LevelUIMonster.h"
#include "world/MapController.h"

namespace game {

using platform::Vector3;

namespace {

// Null while there is no game controller or no map, so callers test the result before using it.
MapController* Map() { return GameController::ins != nullptr ? GameController::ins->mapController : nullptr; }

}  // namespace

void EnemyMonster::CreatePrefab(bool /*evolve*/, const platform::AnimatorController& controller) {
    // These are starting values: StartWandering sets the agent's speed again, and UpdateLoop draws
    // a new radius and interval with each goal.
    PrepareTemplate(controller).speed = 2.0f;
    wanderRadius = 1.5f;
    wanderTimer = 2.5f;
}

void EnemyMonster::OnEnable() {
    // Taken from the pool again: the death step stopped the agent and may have
    // left the monster lying down.
    if (navMeshAgent != nullptr) navMeshAgent->SetStopped(false);
    if (animator != nullptr && animator->Controller() != nullptr) animator->SetController(animator->Controller());
    if (meshRender != nullptr) {
        // The fall tween carries this monster as its target, which is how it is found here. Left
        // running, it would go on tipping the body after the rotation is reset.
        GetScene().GetTweens().KillTarget(this);
        meshRender->GetNode().SetLocalRotation({});
    }
}

void EnemyMonster::CreateInfoMonster(const platform::Template& infoPrefab) {
    PoolManager* pools = PoolManager::ins;
    if (pools == nullptr || pools->poolInfoMonster == nullptr) return;
    // The old display goes back to its pool first, so a repeated call does not stack two over one
    // monster. If the spawn below fails, barInfoMonster stays null and the display steps elsewhere
    // are skipped.
    if (barInfoMonster != nullptr) pools->poolInfoMonster->Despawn(&barInfoMonster->GetNode());
    barInfoMonster = nullptr;
    platform::Node& node = GetNode();
    const float scale = node.LocalScale().x;
    float raise = 1.0f;
    // The fixed species keeps a raise of 1. For the others the model's half height counts: an
    // unscaled monster with a model 2 units high gets 1 + 0.7 = 1.7. Without a model only the 0.7
    // remains.
    if (dataMonster == nullptr || dataMonster->idMonster != FixedDisplaySpecies) {
        float half = 0.0f;
        if (meshRender != nullptr) {
            half = (meshRender->BoundsMax().y - meshRender->BoundsMin().y) * 0.5f * meshRender->GetNode().LossyScale().y;
        }
        raise = scale * half + DisplayRaise;
    }
    platform::Node* display = pools->poolInfoMonster->Spawn(infoPrefab, node.Position() + Vector3{0, raise, 0}, {});
    if (display == nullptr) return;
    display->SetParent(&node, true);
    // Dividing by the monster's scale cancels what the display inherits as its child: at scale 2
    // it gets 0.005, which shows as 0.01. A scale of zero or less is taken as 1, which avoids
    // dividing by zero.
    const float d = DisplayScale / (scale > 0.0f ? scale : 1.0f);
    display->SetLocalScale({d, d, d});
    barInfoMonster = display->GetComponent<InfoMonsterUI>();
}

// --- numbers ----------------------------------------------------------------------------

bool EnemyMonster::OnFirstMap() {
    MapController* map = Map();
    return map != nullptr && map->GetNode().Name() == FirstMapName;
}

int EnemyMonster::CoinFall(float rateCoinUp, bool rare, bool evolve, int levelMonster) {
    // Levels count from 0, so the lowest still pays 3. Level 4, evolved, not rare, at rate 1 gives
    // 15 * 1.5 = 22.5, and the cast cuts that to 22.
    const float coins = rateCoinUp * (rare ? 2.0f : 1.0f) *
                        ((evolve ? 1.5f : 1.0f) * static_cast<float>(3 * levelMonster + 3));
    return static_cast<int>(coins);
}

// Needs evolve and rare set beforehand. Each level adds a tenth of the species' number and
// evolution adds half of it: 100 hp at level 5 gives 150, evolved 200. Everything is worked out
// from the species record, so repeated calls do not compound.
void EnemyMonster::SetLevel(int level) {
    levelMonster = level;
    const int hp = dataMonster != nullptr ? dataMonster->hp : 0;
    const int at = dataMonster != nullptr ? dataMonster->atk : 0;
    baseAtk = static_cast<float>(at * level) * 0.1f + static_cast<float>(at);
    baseHealth = static_cast<float>(hp * level) * 0.1f + static_cast<float>(hp);
    if (evolve) {
        baseAtk += static_cast<float>(at) * 0.5f;
        baseHealth += static_cast<float>(hp) * 0.5f;
    }
    atk = baseAtk;
    health = baseHealth;
    // The starter's species is weaker in the wild, so a first squad of it wins.
    if (dataMonster != nullptr && dataMonster->idMonster == 0) {
        // Taken off before the first map's factor, so there the deduction shrinks too: 100 health
        // becomes (100 - 10) * 0.75 = 67.5. baseAtk and baseHealth keep the values from before
        // both reductions.
        atk -= 5.0f;
        health -= 10.0f;
    }
    if (OnFirstMap()) {
        atk *= FirstMapFactor;
        health *= FirstMapFactor;
    }
    ShowPowerDisplay();
}

// The given numbers replace the species formula altogether; only the first map's factor still
// applies, and the base values are left alone.
void EnemyMonster::SetPowerRare(float atkRare, float hpRare, int level) {
    levelMonster = level;
    const float factor = OnFirstMap() ? FirstMapFactor : 1.0f;
    atk = atkRare * factor;
    health = hpRare * factor;
    ShowPowerDisplay();
}

void EnemyMonster::ShowPowerDisplay() {
    if (barInfoMonster == nullptr) return;
    barInfoMonster->levelUiMonster->SetLevel(levelMonster);
    barInfoMonster->levelUiMonster->SetBorderLevelEnemy(rare, evolve);
    // The bar starts from the final health, after all reductions. Healling and MonsterMaxHp later
    // read their maximum from this bar, not from a field of the monster.
    barInfoMonster->healthBar->OnSpawn(health);
    barInfoMonster->healthBar->SetBorder(rare, evolve);
}

// --- start ---------------------------------------------------------------------------------

void EnemyMonster::OnSpawn(BattleArea* battle) {
    SetLevel(levelMonster);
    StartWandering(battle);
}

// No SetLevel here: it would overwrite the attack and health that SetPowerRare put in place.
void EnemyMonster::OnSpawnRare(BattleArea* battle) { StartWandering(battle); }

void EnemyMonster::LeaveMap() {
    // Only a monster lying beaten holds its species' chance; a tamed species is
    // owned by now and keeps the flag.
    if (statePet == StatePet::Tame && dataMonster != nullptr && !dataMonster->haveOwned) {
        dataMonster->tamedMonster = false;
    }
    battleArea.Reset();
    tamePointer = nullptr;
    targetAttack = nullptr;
    monsterTarget = nullptr;
    // Emptied without being called, so no opponent is sent looking for a new target in an area
    // that is going away.
    onDead.clear();
}

void EnemyMonster::StartWandering(BattleArea* battle) {
    battleArea = battle;
    statePet = StatePet::RunAround;
    timer = wanderTimer;  // a new goal in the first tick
    // Without an area the monster wanders around the place where it stands.
    const Vector3 centre = battle != nullptr ? battle->GetNode().Position() : GetNode().Position();
    posMoveRandom = GameController::RandomNavSphere(centre, wanderRadius);
    if (navMeshAgent != nullptr) {
        navMeshAgent->speed = WanderSpeed;
        navMeshAgent->stoppingDistance = WanderStoppingDistance;
    }
    targetAttack = nullptr;
    monsterTarget = nullptr;
    tamePointer = nullptr;
    // A monster from the pool may still carry its last life. With dead left true TakeDamage would
    // ignore every hit, and with _tamed left true UpdateLoop would never take a step.
    onDead.clear();
    dead = false;
    _tamed = false;
    if (barInfoMonster != nullptr) barInfoMonster->OnSpawn(this, levelMonster);
}

// --- every frame ------------------------------------------------------------------------------

bool EnemyMonster::BelongsElsewhere(const BattleArea& area) const { return battleArea.Get() != &area; }

void EnemyMonster::UpdateLoop() {
    // Once handed to the hero it takes no more steps here, so the taming countdown can no longer
    // send it back to the pool.
    if (_tamed) return;
    switch (statePet) {
        case StatePet::RunAround:
            timer += Delta();
            // A goal is replaced when its time is up, reached or not; a monster that arrives early
            // stands there until then.
            if (timer >= wanderTimer) {
                platform::Random& random = GetRandom();
                wanderRadius = random.Range(1.0f, 1.75f);
                wanderTimer = random.Range(2.0f, 3.5f);
                BattleArea* area = battleArea.Get();
                const Vector3 centre = area != nullptr ? area->GetNode().Position() : GetNode().Position();
                posMoveRandom = GameController::RandomNavSphere(centre, wanderRadius);
                timer = 0.0f;
            }
            MoveTarget(posMoveRandom, {});
            break;
        case StatePet::Fight:
            // The callback runs only in steps within stopping distance, so the attack delay does
            // not count down while the monster is still walking up.
            if (targetAttack != nullptr) MoveTarget(targetAttack->Position(), [this] { Fight(); });
            break;
        case StatePet::Tame:
            WaitTame();
            break;
        default:
            break;
    }
}

// Expiry is tested before the countdown, so the step that uses up the time still gives the hero a
// last try; the chance ends in the next one.
void EnemyMonster::WaitTame() {
    PoolManager* pools = PoolManager::ins;
    if (timeWaitTame <= 0.0f) {
        // The chance is over: the species can be tamed from its next beaten monster.
        _tamed = false;
        if (dataMonster != nullptr) dataMonster->tamedMonster = false;
        if (MapController* map = Map()) map->ReTameMonster(this);
        if (BattleArea* area = battleArea.Get()) area->RemoveMonsterWaitTame(this);
        if (tamePointer != nullptr && pools != nullptr && pools->poolPointCoin != nullptr) {
            pools->poolPointCoin->Despawn(&tamePointer->GetNode());
        }
        tamePointer = nullptr;
        // Comes after the map, the area and the marker have let go of the monster, since the pool
        // may hand it out again from here on.
        if (pools != nullptr && pools->poolMonsterEnemy != nullptr) pools->poolMonsterEnemy->Despawn(&GetNode());
        return;
    }
    timeWaitTame -= Delta();
    GameController* gc = GameController::ins;
    PlayerController* hero = gc != nullptr ? gc->player : nullptr;
    BattleArea* area = battleArea.Get();
    // The countdown above keeps running while these conditions fail, so a busy hero or an
    // uncleared area costs taming time. A non-null hero implies a non-null gc, which is why gc is
    // read only after that test.
    if (area == nullptr || area->hasTreasuaBox || hero == nullptr || hero->BusyTime() ||
        gc->gameState != GameState::None || area->statusBattle != StatusBattle::Clear || hero->main == nullptr) {
        return;
    }
    if (Vector3::Distance(GetNode().Position(), hero->main->Position()) >= TameDistance) return;
    // Set before the hero is told, so the monster already counts as tamed while TamePet runs.
    _tamed = true;
    area->RemoveMonsterWaitTame(this);
    hero->TamePet(this);
}

// --- fighting -----------------------------------------------------------------------------------

void EnemyMonster::OnFight(MonsterControl* monster) {
    // A monster lying down to be tamed must not get up for a new opponent; ExitBattle holds to the
    // same rule.
    if (statePet == StatePet::Tame) return;
    if (monster == nullptr) {
        ExitBattle();
        return;
    }
    EngageOpponent(*monster, [this] { FindNew(); });
    if (navMeshAgent != nullptr && dataMonster != nullptr) {
        // The first stage's attack kind sets the distance, whatever the monster's own stage: 5
        // units for a shooter, 1.2 for a close fighter.
        const bool ranged = dataMonster->RangeAttack(false) == RangeAttack::Ranged;
        navMeshAgent->stoppingDistance = ranged ? RangedStoppingDistance : CloseStoppingDistance;
    }
    SetSpeed(FightSpeed);
}

// Reached through the beaten opponent's onDead list, where OnFight left it.
void EnemyMonster::FindNew() {
    // A monster beaten earlier in the battle is still on its opponent's list.
    if (dead) return;
    if (BattleArea* area = battleArea.Get()) area->SetTargetToMonster(this);
}

void EnemyMonster::ExitBattle() {
    if (statePet == StatePet::Tame) return;
    if (animator != nullptr) animator->Play(IdleState);
    if (barInfoMonster != nullptr) barInfoMonster->ExitBattle();
    statePet = StatePet::RunAround;
    SetSpeed(WanderSpeed);
    // This also disarms a hit moment still to come, because DeliverAttack does nothing without an
    // opponent. targetAttack may stay, as UpdateLoop reads it only while fighting.
    monsterTarget = nullptr;
    if (navMeshAgent != nullptr) navMeshAgent->stoppingDistance = WanderStoppingDistance;
    timer = wanderTimer;  // a new goal in the next tick
}

// A null result means no shot: ShootBullet returns at once when it gets no template.
const platform::Template* EnemyMonster::BulletTemplate(bool stage) const {
    if (GameController::ins == nullptr || dataMonster == nullptr) return nullptr;
    return GameController::ins->monsterTemplates.Bullet(*dataMonster, stage);
}

// The monster's own stage answers both questions, whether it shoots and whether it strikes twice.
void EnemyMonster::DealDamage() { DeliverAttack(evolve, evolve); }

// The bullet is the first stage's whatever the monster's stage.
void EnemyMonster::SpawnBullet() { ShootBullet(BulletTemplate(false), posSpawnBullet, atk); }

// --- damage and healing ---------------------------------------------------------------------------

void EnemyMonster::TakeDamage(float amount) {
    if (dead) return;
    health -= amount;
    if (health <= 0.0f) {
        // Set before anything else is called, so a further hit arriving during these calls is
        // ignored and the coins are paid once.
        dead = true;
        statePet = StatePet::Dead;
        CallOnDead();
        if (navMeshAgent != nullptr) navMeshAgent->SetStopped(true);

        GameController* gc = GameController::ins;
        // Worked out even without a game controller, at rate 1, because the area needs the amount
        // at the end.
        const int coinFall = CoinFall(gc != nullptr ? gc->RateCoinUp() : 1.0f, rare, evolve, levelMonster);
        if (gc != nullptr) {
            // The callback holds the controller and not the monster, which may be back in its pool
            // by the time it runs.
            gc->EnemyFallCoin(coinFall, GetNode().Position(), [gc](int value) {
                gc->CoinExploEffect();
                if (GameManager::ins != nullptr) GameManager::ins->AddCoin(value);
            });
        }
        if (barInfoMonster != nullptr) barInfoMonster->HideDead();
        if (GameManager::ins != nullptr) GameManager::ins->MonsterDead(*this);

        PoolManager* pools = PoolManager::ins;
        MapController* map = Map();
        // Of two beaten monsters of one unowned species, the first lies down and sets the flag;
        // the second finds it set and goes straight back to the pool.
        if (dataMonster == nullptr || dataMonster->haveOwned || dataMonster->tamedMonster) {
            if (pools != nullptr && pools->poolMonsterEnemy != nullptr) pools->poolMonsterEnemy->Despawn(&GetNode());
        } else {
            timeWaitTame = WaitTameTime;
            // Replaces Dead so that UpdateLoop runs the taming wait. dead itself stays true, which
            // keeps further hits out.
            statePet = StatePet::Tame;
            dataMonster->tamedMonster = true;
            if (animator != nullptr) animator->SetTrigger(Fall);
            // The models have no bones: the body itself tips over onto its side.
            if (meshRender != nullptr) {
                GetScene().GetTweens().LocalRotate(&meshRender->GetNode(), platform::Quaternion::Euler(0, 0, 90), FallTime)
                    .SetTarget(this);
            }
            if (BattleArea* area = battleArea.Get()) area->AddMonsterWaitTame(this);
            if (gc != nullptr) gc->SpawnPointerTame(this);
            if (map != nullptr) map->TameMonster(this);
        }
        // These calls also follow a despawn, so they rely on the pool keeping the object alive
        // with its battleArea intact. The area checks for the end of the battle last, when its
        // list of waiting monsters is already up to date.
        if (map != nullptr) map->RemoveMonsterInList(this);
        if (BattleArea* area = battleArea.Get()) area->CheckClearBattle(this, coinFall);
    }
    if (barInfoMonster != nullptr) barInfoMonster->healthBar->UpdateHealth(health);
}

void EnemyMonster::Healling(std::function<void(float)> healingUpdate) {
    // The maximum lives in the health bar, so without a display there is nothing to heal toward.
    if (dead || barInfoMonster == nullptr || MonsterMaxHp()) return;
    StartHealing(
        barInfoMonster->healthBar->maxHealth, [this] { return health; }, [this](float value) { health = value; },
        std::move(healingUpdate), false);
}

// No display counts as full health, in line with Healling, which could not raise it anyway.
bool EnemyMonster::MonsterMaxHp() { return barInfoMonster == nullptr || health >= barInfoMonster->healthBar->maxHealth; }

}  // namespace game
