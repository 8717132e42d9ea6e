/*
 * Supplies the walking, fighting, healing and relocation steps that both kinds of monster build
 * on. A fight goes round in a circle: MoveTarget reports arrival, Fight starts the attack
 * animation, and the animation's hit event comes back through DealDamage as a blow or a bullet. A
 * death breaks the circle through onDead, where opponents have left callbacks that choose their
 * next target. Agent, animator and display may each be missing, and the steps that need them are
 * then skipped.
 */
#include "battle/MonsterControl.h"

#include "battle/BulletMonster.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "data/MonsterData.h"
#include "platform/anim/Animator.h"
#include "platform/math/Quaternion.h"
#include "platform/nav/NavAgent.h"
#include "platform/pool/Pool.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/HealthBar.h"
#include "ui/InfoMonsterUI.h"
#include "ui/LevelUIMonster.h"

namespace game {

using platform::Vector3;

void MonsterControl::Awake() { BindParts(); }

// Fills only pointers that are still null, so parts set beforehand survive and a second call does
// no harm.
void MonsterControl::BindParts() {
    platform::Node& node = GetNode();
    if (navMeshAgent == nullptr) navMeshAgent = node.GetComponent<platform::NavAgent>();
    if (animator == nullptr) animator = node.GetComponent<platform::Animator>();
    if (meshRender == nullptr) {
        for (const auto& child : node.Children()) {
            if ((meshRender = child->GetComponentInChildren<platform::Model>(true)) != nullptr) break;
        }
    }
    // Without a muzzle of its own, the monster shoots from its node's position.
    if (posSpawnBullet == nullptr) posSpawnBullet = &node;
    if (animator != nullptr) {
        // The callback holds this monster's pointer, so each instance binds its own in Awake.
        // DealDamage is virtual, so the kind's own delivery runs.
        animator->onEvent = [this](const std::string& event, const std::string&) {
            if (event == HitEvent) DealDamage();
        };
    }
}

platform::NavAgent& MonsterControl::PrepareTemplate(const platform::AnimatorController& controller) {
    platform::Node& node = GetNode();
    auto& agent = node.AddComponent<platform::NavAgent>();
    agent.angularSpeed = 1800.0f;
    agent.avoidanceQuality = platform::NavAgent::MediumQuality;
    agent.radius = 0.2f;
    agent.height = 1.0f;
    auto& anim = node.AddComponent<platform::Animator>();
    anim.SetController(&controller);
    // Set before BindParts, which then has only the model, the bullet start and the hit event left
    // to bind.
    navMeshAgent = &agent;
    animator = &anim;
    BindParts();
    // dataMonster has to be assigned before this call; otherwise health and attack keep their old
    // values.
    if (dataMonster != nullptr) {
        health = static_cast<float>(dataMonster->hp);
        atk = static_cast<float>(dataMonster->atk);
    }
    speedRotation = 5.0f;
    delayFightBase = GameManager::ins != nullptr ? GameManager::ins->config.delayFightBase : 1.5f;
    return agent;
}

float MonsterControl::Delta() const { return GetClock().DeltaTime(); }

// --- walking and turning ------------------------------------------------------------

void MonsterControl::MoveTarget(Vector3 posMove, const std::function<void()>& stopping) {
    // Shows the result of the previous step, so the animation follows the walking by one step. It
    // is sent even while the agent is missing or resting.
    if (animator != nullptr) animator->SetBool(MoveParameter, isMove);
    if (navMeshAgent == nullptr || relocating) return;
    navMeshAgent->SetEnabled(true);
    if (Vector3::Distance(GetNode().Position(), posMove) <= navMeshAgent->stoppingDistance) {
        isMove = false;
        if (stopping) stopping();
    } else {
        isMove = true;
        navMeshAgent->SetDestination(posMove);
    }
}

void MonsterControl::FaceTarget() {
    if (targetAttack == nullptr) return;
    const Faced now{targetAttack->Id(), targetAttack->WorldVersion(), GetNode().WorldVersion()};
    // Two fighters standing face to face ask this every frame of a fight.
    if (faced == now) return;
    Vector3 direction = targetAttack->Position() - GetNode().Position();
    // Height is dropped so the monster turns only about the vertical and does not lean toward a
    // higher or lower opponent.
    direction.y = 0.0f;
    // Two monsters on the same spot give no direction to look in.
    if (direction.SqrMagnitude() < 1e-8f) {
        faced = now;
        return;
    }
    // Facing it to within a tenth of a degree already (tan² of it is 3e-6): turning
    // on would only move the last bits, and make the node and all it carries work
    // out their world values again, every frame of a fight.
    const Vector3 forward = GetNode().Forward();
    // These are the dot and cross products on the ground plane, so across / along is the tangent
    // of the angle left. Comparing squares saves the root and the division. Facing straight away
    // also gives across = 0, which is why along must be positive.
    const float along = forward.x * direction.x + forward.z * direction.z;
    const float across = forward.x * direction.z - forward.z * direction.x;
    if (along > 0.0f && across * across < 3e-6f * along * along) {
        faced = now;
        return;
    }
    const platform::Quaternion wanted = platform::Quaternion::LookRotation(direction);
    // Covers a share of the remaining angle, so the turn slows toward its end: at 0.02 s and rate
    // 5 it is a tenth per step. faced is left unset, and the next step checks again.
    GetNode().SetRotation(platform::Quaternion::Slerp(GetNode().Rotation(), wanted, Delta() * speedRotation));
}

void MonsterControl::SetSpeed(float speed) {
    if (navMeshAgent != nullptr) navMeshAgent->speed = speed;
}

// --- fighting ------------------------------------------------------------------------

void MonsterControl::Fight() {
    FaceTarget();
    // With 0.2 s left and steps of 0.1 s, two steps count down and the third attacks.
    if (delayFight > 0.0f) {
        delayFight -= Delta();
        return;
    }
    delayFight = delayFightBase;
    Attack();
}

void MonsterControl::EngageOpponent(MonsterControl& opponent, std::function<void()> onOpponentDead) {
    if (barInfoMonster != nullptr) barInfoMonster->OnBattle();
    monsterTarget = &opponent;
    // The entry is not taken back when this monster changes opponent or leaves the fight, so the
    // callback must cope with being called later, even after its own monster has died.
    opponent.onDead.push_back(std::move(onOpponentDead));
    targetAttack = &opponent.GetNode();
    statePet = StatePet::Fight;
    delayFight = FirstAttackDelay;
}

void MonsterControl::Attack() {
    // No damage is dealt here. It waits for the hit event, so a monster without an animator never
    // hurts anyone this way.
    if (animator != nullptr) animator->Play(AttackState);
}

Vector3 MonsterControl::HitPoint() const {
    Vector3 a = GetNode().Position();
    // Without an opponent both ends are the monster's own place, and the effect appears there.
    Vector3 b = monsterTarget != nullptr ? monsterTarget->GetNode().Position() : a;
    return {(a.x + b.x) * 0.5f, HitEffectHeight, (a.z + b.z) * 0.5f};
}

void MonsterControl::CloseCombatHit(float damage) {
    if (GameController::ins != nullptr) GameController::ins->SpawnHitEffect(HitPoint());
    // The caller has checked that there is an opponent. This comes last because a killing blow
    // runs the opponent's onDead list, which may already change monsterTarget.
    monsterTarget->TakeDamage(damage);
}

void MonsterControl::DealDamage() {
    // Either may have changed between the start of the animation and its hit moment.
    if (dead || monsterTarget == nullptr) return;
    CloseCombatHit(atk);
}

void MonsterControl::DeliverAttack(bool rangeStage, bool doubleStage) {
    if (dead || monsterTarget == nullptr || dataMonster == nullptr) return;
    if (dataMonster->RangeAttack(rangeStage) == RangeAttack::Ranged) {
        SpawnBullet();
        return;
    }
    CloseCombatHit(dataMonster->DoubleAttack(doubleStage) ? atk * 0.5f : atk);
}

void MonsterControl::ShootBullet(const platform::Template* bullet, platform::Node* from, float damage) {
    PoolManager* pools = PoolManager::ins;
    if (bullet == nullptr || pools == nullptr || pools->effect == nullptr || monsterTarget == nullptr) return;
    if (from == nullptr) from = &GetNode();
    platform::Node* node = pools->effect->Spawn(*bullet, from->Position(), {});
    auto* shot = node != nullptr ? node->GetComponent<BulletMonster>() : nullptr;
    if (shot == nullptr) return;
    shot->target = monsterTarget;
    shot->atk = damage;
    // Called last, so the bullet sets off with its target and damage in place.
    shot->OnShot();
}

void MonsterControl::CallOnDead() {
    std::vector<std::function<void()>> calls;
    // The list is moved out before the calls because a callback that adds to onDead could
    // otherwise reallocate the vector being walked. It also means each entry runs only once.
    calls.swap(onDead);
    for (auto& call : calls) {
        if (call) call();
    }
}

// --- damage, levels and healing ------------------------------------------------------------

void MonsterControl::TakeDamage(float amount) {
    if (dead) return;
    health -= amount;
    if (health <= 0.0f) {
        dead = true;
        statePet = StatePet::Dead;
        // Hidden before the callbacks run, so opponents choosing anew already find it inactive.
        GetNode().SetActive(false);
        CallOnDead();
    }
    if (barInfoMonster != nullptr) barInfoMonster->healthBar->UpdateHealth(health);
}

void MonsterControl::SetLevel(int level) {
    levelMonster = level;
    // Reckoned from the base values, so levels do not compound: a base of 100 at level 5 gives
    // 150. Health is refilled to the new full value as well.
    atk = baseAtk + baseAtk * static_cast<float>(level) * 0.1f;
    health = baseHealth + baseHealth * static_cast<float>(level) * 0.1f;
    if (barInfoMonster != nullptr) {
        barInfoMonster->levelUiMonster->SetLevel(level);
        barInfoMonster->healthBar->OnSpawn(health);
    }
}

void MonsterControl::StartHealing(float maximum, std::function<float()> read, std::function<void(float)> write,
                                  std::function<void(float)> healingUpdate, bool animateLast) {
    if (barInfoMonster != nullptr) barInfoMonster->OnBattle();
    // A heal still running would otherwise add its steps on top of the new one's.
    StopRoutine(corHealing);
    corHealing = StartRoutine(IeHealing(maximum, std::move(read), std::move(write), std::move(healingUpdate), animateLast));
}

// The functions are taken by value because the routine resumes long after StartHealing has
// returned.
platform::Routine MonsterControl::IeHealing(float maximum, std::function<float()> read,
                                            std::function<void(float)> write,
                                            std::function<void(float)> healingUpdate, bool animateLast) {
    const float step = maximum / 10.0f;
    // The last step may pass the maximum; the clamp below puts it back.
    while (read() < maximum) {
        const float value = read() + step;
        write(value);
        if (barInfoMonster != nullptr) barInfoMonster->healthBar->UpdateHealth(value);
        if (healingUpdate) healingUpdate(value);
        co_await platform::Wait(HealStepTime);
    }
    write(maximum);
    if (healingUpdate) healingUpdate(maximum);
    if (barInfoMonster != nullptr) {
        // Without animateLast the bar keeps the last step's value, which may lie slightly above
        // the maximum.
        if (animateLast) barInfoMonster->healthBar->UpdateHealth(maximum);
        barInfoMonster->ExitBattle();
    }
}

void MonsterControl::StopHealing() {
    if (barInfoMonster != nullptr) barInfoMonster->ExitBattle();
    // Health stays at the last step reached; it is neither filled up nor taken back.
    if (corHealing) StopRoutine(corHealing);
    corHealing = {};
}

void MonsterControl::HideTextNew() {
    if (barInfoMonster != nullptr) barInfoMonster->HideTextNew();
}

void MonsterControl::ShowTextNew() {
    if (barInfoMonster != nullptr) barInfoMonster->ShowTextNew();
}

// --- a new map --------------------------------------------------------------------------------

void MonsterControl::PetOnNewMap(Vector3 pos) {
    if (navMeshAgent != nullptr) navMeshAgent->SetEnabled(false);
    GetNode().SetPosition(pos);
    // Keeps MoveTarget, which enables the agent in its steps, from switching it on before the rest
    // is over.
    relocating = navMeshAgent != nullptr;
    // The agent comes back on the new mesh where the monster now stands, after the
    // map has had a moment to settle.
    if (GameController::ins == nullptr || navMeshAgent == nullptr) {
        // Without a controller there is nobody to run the wait, so the agent returns at once.
        relocating = false;
        if (navMeshAgent != nullptr) navMeshAgent->SetEnabled(true);
        return;
    }
    platform::NodeRef self(&GetNode());
    // Runs on the controller, so the monster may be gone after the wait; the node reference is
    // tested before the raw pointer is used. Both come as parameters and not captures, because
    // captures would die with the temporary lambda while the routine is suspended.
    GameController::ins->StartRoutine([](MonsterControl* monster, platform::NodeRef node) -> platform::Routine {
        co_await platform::Wait(0.2f);
        if (!node) co_return;
        monster->relocating = false;
        monster->navMeshAgent->SetEnabled(true);
    }(this, self));
}

}  // namespace game
