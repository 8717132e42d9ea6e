/*
 * Runs a squad pet from spawn to death on top of its collection record. CreatePrefab prepares the
 * template, CreateInfoMonster attaches the overhead display, and OnSpawn binds the record and
 * starts the pet following the hero. From then on UpdateLoop steers it towards targetAttack, which
 * is the hero's node while following, and acts on arrival according to statePet. The record is the
 * authority on health and base attack; health and atk are working copies that InitInfo reloads,
 * and TakeDamage and healing write health to both.
 */
#include "battle/Pet.h"

#include "battle/MonsterTemplates.h"
#include "battle/PlayerCombat.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "data/DataMyCollection.h"
#include "data/MonsterData.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/pool/Pool.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "player/PlayerController.h"
#include "tutorial/TutorialController.h"
#include "ui/BoxUIInfoPet.h"
#include "ui/HealthBar.h"
#include "ui/InfoMonsterUI.h"
#include "ui/LevelUIMonster.h"

namespace game {

using platform::Vector3;

void Pet::CreatePrefab(bool /*evolve*/, const platform::AnimatorController& controller) {
    platform::NavAgent& agent = PrepareTemplate(controller);
    agent.speed = 4.0f;
    agent.acceleration = 20.0f;
    // The scene search is a fallback for when no game controller or player is registered yet.
    // OnSpawn replaces this value with the player it is given.
    master = GameController::ins != nullptr ? GameController::ins->player : nullptr;
    if (master == nullptr) master = GetScene().FindObjectOfType<PlayerController>(true);
}

void Pet::CreateInfoMonster(const platform::Template& infoPrefab) {
    PoolManager* pools = PoolManager::ins;
    if (pools == nullptr || pools->poolInfoPet == nullptr) return;
    // The old display goes back to the pool before a new one is taken, so a pet never holds two.
    if (barInfoMonster != nullptr) pools->poolInfoPet->Despawn(&barInfoMonster->GetNode());
    barInfoMonster = nullptr;
    platform::Node& node = GetNode();
    float raise = DisplayRaise;
    if (dataMonster != nullptr && dataMonster->idMonster == FixedDisplaySpecies) {
        raise = 1.0f;
    } else if (meshRender != nullptr) {
        const float half = (meshRender->BoundsMax().y - meshRender->BoundsMin().y) * 0.5f;
        // Bounds are in model space, so the half height is scaled to the world: a model 2 units
        // tall at scale 1.2 raises the display by 0.8 + 1.2 = 2.0.
        raise += half * meshRender->GetNode().LossyScale().y;
    }
    platform::Node* display = pools->poolInfoPet->Spawn(infoPrefab, node.Position() + Vector3{0, raise, 0}, {});
    if (display == nullptr) return;
    display->SetLocalScale({DisplayScale, DisplayScale, DisplayScale});
    display->SetParent(&node, true);
    // The display arrives without the pet's numbers; InitInfo fills them in.
    barInfoMonster = display->GetComponent<InfoMonsterUI>();
}

void Pet::OnSpawn(PlayerController* player) {
    if (navMeshAgent != nullptr) {
        navMeshAgent->acceleration = 20.0f;
        if (player != nullptr) navMeshAgent->speed = player->speed;
        navMeshAgent->SetStopped(false);
    }
    if (GameManager::ins != nullptr && dataMonster != nullptr) {
        auto& records = GameManager::ins->myCollectionDatas;
        if (dataMonster->idMonster >= 0 && static_cast<size_t>(dataMonster->idMonster) < records.size()) {
            // Points into the collection itself, so later damage and healing change the stored
            // record directly. The species id doubles as the index.
            dataMyCollection = &records[static_cast<size_t>(dataMonster->idMonster)];
        }
    }
    // The flag, the master and the death callbacks are reset before InitInfo, which can kill the
    // pet at once: TakeDamage ignores a pet already marked dead, reports the death to the master,
    // and must not meet callbacks from an earlier life.
    dead = false;
    master = player;
    monsterTarget = nullptr;
    onDead.clear();
    if (animator != nullptr) animator->SetController(animator->Controller());
    InitInfo();
    // A record saved at 0 health has just killed the pet again; it stays beaten.
    if (dead) return;
    targetAttack = player != nullptr ? player->main : nullptr;
    if (barInfoMonster != nullptr) barInfoMonster->OnSpawnToPlayer();
    statePet = StatePet::RunFollow;
    if (navMeshAgent != nullptr) navMeshAgent->stoppingDistance = FollowStoppingDistance;
}

float Pet::Scale() const { return GetNode().LocalScale().x; }

// A pet without a record counts as the first stage.
bool Pet::Evolved() const { return dataMyCollection != nullptr && dataMyCollection->evolve; }

void Pet::InitInfo() {
    if (dataMyCollection == nullptr) return;
    DataMyCollection& record = *dataMyCollection;
    levelMonster = record.levelMonster;
    // Overwrites atk with the record's plain value, so a running boost is not carried over.
    atk = record.atkCurrent;
    health = record.hpCurrent;
    if (barInfoMonster != nullptr) {
        barInfoMonster->healthBar->OnSpawn(record.maxHp);
        barInfoMonster->healthBar->SetCurrentHealth(record.hpCurrent);
        barInfoMonster->healthBar->SetBorder(record.rareUp, record.evolve);
        barInfoMonster->levelUiMonster->SetLevel(levelMonster);
        barInfoMonster->levelUiMonster->SetBorderLevelPet(record.rareUp, record.evolve);
    }
    if (infoPetUIGamePlay != nullptr) {
        infoPetUIGamePlay->UpdateInfo(this);
        infoPetUIGamePlay->CheckTutorial();
    }
    // Rare and evolved pets are drawn bigger; the display keeps its size on screen.
    const float s = 1.0f + (record.rareUp ? 0.1f : 0.0f) + (record.evolve ? 0.2f : 0.0f);
    GetNode().SetLocalScale({s, s, s});
    if (barInfoMonster != nullptr) {
        // The display is a child and inherits the pet's scale, so dividing by it cancels the
        // growth: at 1.3 it gets DisplayScale / 1.3.
        const float d = DisplayScale / s;
        barInfoMonster->GetNode().SetLocalScale({d, d, d});
    }
    // Zero damage sends a beaten record through the normal death path. It comes last so that the
    // bars are set up before they are told the health.
    if (record.hpCurrent <= 0.0f) TakeDamage(0.0f);
}

void Pet::CalculatePower() {
    if (dataMyCollection == nullptr) return;
    dataMyCollection->CalculatorPower();
    // Refills before InitInfo copies the numbers. A dead pet is not refilled, and since its flag
    // stays set, the zero damage at the end of InitInfo does not report its death again.
    if (!dead) dataMyCollection->Revive();
    InitInfo();
}

void Pet::IncreaseAtk(float percent) {
    // The share is taken from the record, not from the current atk, so DecreaseAtk with the same
    // percent cancels it exactly: with 40 in the record, 0.5 gives 60 and then 40 again. The two
    // calls must be paired.
    if (dataMyCollection != nullptr) atk += dataMyCollection->atkCurrent * percent;
}

void Pet::DecreaseAtk(float percent) {
    if (dataMyCollection != nullptr) atk -= dataMyCollection->atkCurrent * percent;
}

// --- every frame -------------------------------------------------------------------------

void Pet::UpdateLoop() {
    // Without a target there is nowhere to go; a dead pet must not move or strike.
    if (dead || targetAttack == nullptr) return;
    Vector3 goal = targetAttack->Position();
    goal.y = 0.0f;
    if (statePet == StatePet::Fight) {
        MoveTarget(goal, [this] { Fight(); });
    } else if (statePet == StatePet::RunFollow) {
        MoveTarget(goal, [this] { FaceTarget(); });
    }
}

void Pet::MoveTarget(Vector3 posMove, const std::function<void()>& stopping) {
    // Shows the result of the previous step, since isMove is decided further down. It is set
    // before the early return, so the animation is kept up to date during a relocation too.
    if (animator != nullptr) animator->SetBool(MoveParameter, isMove);
    if (navMeshAgent == nullptr || relocating) return;
    navMeshAgent->SetEnabled(true);
    // The destination is given in every step, also when near: the agent itself
    // closes in to its stopping distance while the pet already counts as there.
    navMeshAgent->SetDestination(posMove);
    Vector3 here = GetNode().Position();
    // Height is left out of the distance, so a slope or a raised pivot cannot keep the pet from
    // arriving.
    here.y = posMove.y;
    // While following, the pet counts as arrived within 1.5 × 1.5 = 2.25 units. The callback runs
    // in each step it stays within reach, not just on arrival.
    if (Vector3::Distance(here, posMove) < ReachFactor * navMeshAgent->stoppingDistance) {
        isMove = false;
        if (stopping) stopping();
    } else {
        isMove = true;
    }
}

// --- fighting --------------------------------------------------------------------------------

void Pet::OnFight(MonsterControl* monster) {
    // No opponent means the battle is over for this pet.
    if (monster == nullptr) {
        ExitBattle();
        return;
    }
    // FindTarget is handed over as the callback with which the pet asks for its next opponent.
    EngageOpponent(*monster, [this] { FindTarget(); });
    if (navMeshAgent != nullptr && dataMonster != nullptr) {
        const bool ranged = dataMonster->RangeAttack(Evolved()) == RangeAttack::Ranged;
        // Bigger pets stop further out: a ranged pet at scale 1.3 stops at 6.5 units and may
        // attack from within 9.75.
        navMeshAgent->stoppingDistance = (ranged ? RangedStoppingDistance : CloseStoppingDistance) * Scale();
    }
}

void Pet::FindTarget() {
    // A pet beaten earlier in the battle is still on its opponent's list.
    if (dead || master == nullptr || master->playerCombat == nullptr) return;
    master->playerCombat->SetTargetToPet(this);
}

void Pet::ExitBattle() {
    if (barInfoMonster != nullptr) barInfoMonster->ExitBattle();
    monsterTarget = nullptr;
    // A beaten pet drops its opponent but keeps the Dead state, so it does not get up and follow.
    if (dead) return;
    if (animator != nullptr) animator->Play(IdleState);
    statePet = StatePet::RunFollow;
    // Back to the hero's node, with the wider following distance in place of the fighting one.
    targetAttack = master != nullptr ? master->main : nullptr;
    if (navMeshAgent != nullptr) navMeshAgent->stoppingDistance = FollowStoppingDistance;
}

const platform::Template* Pet::BulletTemplate() const {
    // Null also comes back for a stage that does not shoot.
    if (GameController::ins == nullptr || dataMonster == nullptr) return nullptr;
    return GameController::ins->monsterTemplates.Bullet(*dataMonster, Evolved());
}

void Pet::DealDamage() {
    // Read at each hit, so a pet that evolves during a battle strikes as its new stage from then
    // on.
    const bool evolved = Evolved();
    DeliverAttack(evolved, evolved);
}

// Passes the working atk, so a bullet fired during a boost carries the boosted damage.
void Pet::SpawnBullet() { ShootBullet(BulletTemplate(), posSpawnBullet, atk); }

// --- damage, healing, levels ---------------------------------------------------------------------

void Pet::TakeDamage(float amount) {
    if (dead || dataMyCollection == nullptr) return;
    DataMyCollection& record = *dataMyCollection;
    record.hpCurrent -= amount;
    // The battle tutorial cannot be lost: a lethal blow is undone entirely.
    if (record.hpCurrent <= 0.0f && TutorialController::ins != nullptr && TutorialController::ins->Immortal()) {
        // With 10 health and a blow of 15, the record drops to -5 and returns to 10. The working
        // health and the bars have not been touched yet, so nothing else needs undoing.
        record.hpCurrent += amount;
        return;
    }
    health = record.hpCurrent;
    if (health <= 0.0f) {
        // Clamped so that overkill is not stored: the record of a beaten pet holds exactly 0.
        record.hpCurrent = 0.0f;
        health = 0.0f;
        // Set before anyone is told, so damage arriving from within the callbacks returns at the
        // top and the death is handled once.
        dead = true;
        statePet = StatePet::Dead;
        CallOnDead();
        if (master != nullptr && master->playerCombat != nullptr) master->playerCombat->PetDead(this);
    }
    if (barInfoMonster != nullptr) barInfoMonster->healthBar->UpdateHealth(health);
    if (infoPetUIGamePlay != nullptr && infoPetUIGamePlay->healthBar != nullptr) {
        infoPetUIGamePlay->healthBar->UpdateHealth(health);
    }
}

void Pet::Healling(std::function<void(float)> healingUpdate) {
    // Returns without calling healingUpdate when the pet is dead, full or has no record.
    if (dead || dataMyCollection == nullptr || MonsterMaxHp()) return;
    DataMyCollection* record = dataMyCollection;
    StartHealing(
        record->maxHp, [record] { return record->hpCurrent; },
        [this, record](float value) {
            // Both copies are written together, or the next health shown would differ from the
            // saved one.
            record->hpCurrent = value;
            health = value;
        },
        std::move(healingUpdate), true);
}

// Without a record the pet counts as full, so there is nothing to heal.
bool Pet::MonsterMaxHp() { return dataMyCollection == nullptr || dataMyCollection->hpCurrent >= dataMyCollection->maxHp; }

void Pet::SetLevel(int level) {
    levelMonster = level;
    // Each level adds a tenth of the base value: base 100 at level 5 gives 150. The record is left
    // alone, so the next InitInfo replaces these numbers.
    atk = baseAtk + baseAtk * static_cast<float>(level) * 0.1f;
    health = baseHealth + baseHealth * static_cast<float>(level) * 0.1f;
}

}  // namespace game
