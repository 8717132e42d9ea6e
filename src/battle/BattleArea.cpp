#include "battle/BattleArea.h"

#include "battle/EnemyMonster.h"
#include "battle/MonsterTemplates.h"
#include "battle/PlayerCombat.h"
#include "core/ExtenScript.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "core/Tags.h"
#include "data/AreaData.h"
#include "data/MonsterData.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/pool/Pool.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"
#include "world/MapController.h"

#include <algorithm>

namespace game {

using platform::Vector3;

namespace {

UIGamePlay* Hud() { return UIManager::ins != nullptr ? UIManager::ins->gamePlay : nullptr; }

// The power of one species at level index `level`, as a rare draw sums it.
float LevelPower(int base, int level) { return static_cast<float>(base * level) * 0.1f + static_cast<float>(base); }

}  // namespace

void BattleArea::OnShow() {
    monsterInArea.clear();
    monsterWaitTame.clear();
    hasTreasuaBox = false;
    totalCoinFall = 0;
    timeRespawn = timeBaseRespawn;
}

bool BattleArea::MapUnloading() const {
    const MapController* found = map.IfAlive();
    if (found == nullptr) {
        map = GetNode().GetComponentInParent<MapController>();
        found = map.IfAlive();
    }
    return found != nullptr && found->destroing;
}

void BattleArea::SetTrigger(bool value) {
    if (sCollider != nullptr) sCollider->SetEnabled(value);
}

// --- spawning ------------------------------------------------------------------------------

Vector3 BattleArea::SpawnPoint() {
    const Vector3 centre = GetNode().Position();
    const Vector3 r = GetRandom().InsideUnitSphere();
    return {centre.x + SpawnSpread * r.x, 0.0f, centre.z + SpawnSpread * r.z};
}

EnemyMonster* BattleArea::SpawnOne(MonsterData& species, bool evolved, float scale) {
    PoolManager* pools = PoolManager::ins;
    GameController* gc = GameController::ins;
    if (pools == nullptr || pools->poolMonsterEnemy == nullptr || gc == nullptr) return nullptr;
    const Vector3 position = SpawnPoint();
    platform::Node* node =
        pools->poolMonsterEnemy->Spawn(gc->monsterTemplates.GetMonsterPrefab(species, evolved), position, {});
    EnemyMonster* monster = node != nullptr ? node->GetComponent<EnemyMonster>() : nullptr;
    if (monster == nullptr) return nullptr;
    node->SetLocalScale({scale, scale, scale});
    monster->CreateInfoMonster(gc->infoMonsterUI);
    monster->evolve = evolved;
    monster->rare = false;
    monsterInArea.push_back(monster);
    return monster;
}

void BattleArea::SpawnMonster(bool hasSmoke) {
    monsterInArea.clear();
    GameManager* gm = GameManager::ins;
    if (areaData == nullptr || gm == nullptr || gm->monsterDatas.empty()) {
        platform::Log::Warning("BattleArea {}: no spawn table, nothing spawned", GetNode().Name());
        MonsterAlive();
        return;
    }
    platform::Random& random = GetRandom();
    const float v = random.Value();
    // A rare monster in one group of ten.
    statusBattle = (v >= 0.45f && v < 0.55f) ? StatusBattle::MonsterRare : StatusBattle::MonsterNormal;
    SetTrigger(true);
    if (statusBattle == StatusBattle::MonsterRare) {
        rareLeft = RareStayTime;
        SpawnRare(hasSmoke);
        MonsterAlive();
        return;
    }
    const int size = static_cast<int>(gm->monsterDatas.size());
    MapController* map = GameController::ins != nullptr ? GameController::ins->mapController : nullptr;
    const int n = areaData->NumberRandom(random);
    for (int i = 0; i < n; ++i) {
        MonsterData& species = gm->monsterDatas[static_cast<size_t>(areaData->IdMonsterRandom(size, random))];
        const bool evolved = random.Value() <= EvolvedChance;
        // The scale is set before the display so that the display sits over the head.
        EnemyMonster* monster = SpawnOne(species, evolved, evolved ? EvolvedScale : 1.0f);
        if (monster == nullptr) continue;
        // The table holds levels as shown.
        monster->levelMonster = areaData->LevelRandom(random) - 1;
        monster->OnSpawn(this);
        if (map != nullptr) map->AddMonsterToList(monster);
        if (hasSmoke && GameController::ins != nullptr) GameController::ins->SpawnSmoke(monster->GetNode().Position());
    }
    MonsterAlive();
}

void BattleArea::SpawnRare(bool hasSmoke) {
    GameManager* gm = GameManager::ins;
    platform::Random& random = GetRandom();
    const int size = static_cast<int>(gm->monsterDatas.size());
    // One strong monster with the power of a whole group at the table's top level.
    const int count = areaData->MaxNumber();
    const int level = areaData->MaxLevel() - 1;
    MonsterData* species = &gm->monsterDatas[static_cast<size_t>(areaData->IdMonsterRandom(size, random))];
    float hp = LevelPower(species->hp, level);
    float at = LevelPower(species->atk, level);
    const float v = random.Value();
    const bool evolved = v >= 0.15f && v < 0.3f;
    if (evolved) {
        hp += static_cast<float>(species->hp) * 0.5f;
        at += static_cast<float>(species->atk) * 0.5f;
    }
    if (count < 2) {
        const float factor = species->monsterType == MonsterType::Fishing ? 3.0f : 2.0f;
        hp *= factor;
        at *= factor;
    } else {
        for (int i = 0; i < count - 1; ++i) {
            species = &gm->monsterDatas[static_cast<size_t>(areaData->IdMonsterRandom(size, random))];
            hp += LevelPower(species->hp, level);
            at += LevelPower(species->atk, level);
        }
    }
    EnemyMonster* monster = SpawnOne(*species, evolved, RareScale);
    if (monster == nullptr) return;
    monster->levelMonster = level;
    monster->rare = true;
    monster->SetPowerRare(at, hp, level);
    monster->OnSpawnRare(this);
    if (MapController* map = GameController::ins->mapController) map->AddMonsterToList(monster);
    if (hasSmoke) GameController::ins->SpawnSmoke(monster->GetNode().Position());
}

void BattleArea::RareLeaves() {
    PoolManager* pools = PoolManager::ins;
    MapController* map = GameController::ins != nullptr ? GameController::ins->mapController : nullptr;
    DropStrays();
    for (MonsterControl* m : monsterInArea) {
        if (auto* wild = dynamic_cast<EnemyMonster*>(m)) wild->LeaveMap();
        if (map != nullptr) map->RemoveMonsterInList(m);
        if (pools != nullptr && pools->poolMonsterEnemy != nullptr) pools->poolMonsterEnemy->Despawn(&m->GetNode());
    }
    monsterInArea.clear();
    MonsterAlive();
    SetTrigger(false);
    statusBattle = StatusBattle::Clear;
    // The next group comes as after a clear, without the wait: the area stood idle long enough.
    timeRespawn = 0.0f;
}

// A beaten monster goes back to the pool at once, and the pool may hand the same
// copy to another area's next group while this one still lists it: it is that
// area's now. Left on this list it counted as alive here, so this group was never
// cleared and its area stood in battle with a monster fighting somewhere else.
void BattleArea::DropStrays() {
    std::erase_if(monsterInArea, [this](MonsterControl* m) { return m->BelongsElsewhere(*this); });
}

std::vector<MonsterControl*>& BattleArea::MonsterAlive() {
    // The strays are dropped and the living listed in one pass over the group:
    // every area asks this every frame.
    monstersAlive.clear();
    size_t kept = 0;
    for (MonsterControl* m : monsterInArea) {
        if (m->BelongsElsewhere(*this)) continue;
        monsterInArea[kept++] = m;
        if (!m->dead) monstersAlive.push_back(m);
    }
    monsterInArea.resize(kept);
    return monstersAlive;
}

void BattleArea::AddMonsterWaitTame(MonsterControl* m) { monsterWaitTame.push_back(m); }

void BattleArea::RemoveMonsterWaitTame(MonsterControl* m) { std::erase(monsterWaitTame, m); }

// --- every frame ----------------------------------------------------------------------------

void BattleArea::Update(float /*dt*/) {
    if (MapUnloading()) return;
    // The living are counted afresh: a monster may have gone to another area since.
    MonsterAlive();
    Respawn();
    // Copies, kept between frames so the tick allocates nothing: a step can kill,
    // clear the area or spawn the next group.
    ticking.assign(monstersAlive.begin(), monstersAlive.end());
    for (MonsterControl* m : ticking) m->UpdateLoop();
    ticking.assign(monsterWaitTame.begin(), monsterWaitTame.end());
    for (MonsterControl* m : ticking) m->UpdateLoop();
}

void BattleArea::Respawn() {
    if (statusBattle == StatusBattle::MonsterRare) {
        // The clock of an unfought rare group runs while nobody is offered it or fights it.
        bool fought = isFight;
        for (MonsterControl* m : monsterInArea) fought = fought || (!m->dead && m->statePet == StatePet::Fight);
        if (fought) return;
        rareLeft -= GetClock().DeltaTime();
        if (rareLeft <= 0.0f) RareLeaves();
        return;
    }
    if (statusBattle != StatusBattle::Clear) return;
    if (timeRespawn > 0.0f) {
        timeRespawn -= GetClock().DeltaTime();
        return;
    }
    timeRespawn = timeBaseRespawn;
    SpawnMonster(true);
    totalCoinFall = 0;
}

// --- the hero walks in and out ----------------------------------------------------------------

void BattleArea::OnTriggerEnter(platform::Node& other) {
    GameController* gc = GameController::ins;
    if (gc == nullptr || gc->gameState != GameState::None || isFight) return;
    if (statusBattle != StatusBattle::MonsterNormal && statusBattle != StatusBattle::MonsterRare) return;
    if (!other.CompareTag(Tags::Player)) return;
    playerCombat = other.GetComponentInParent<PlayerCombat>();
    if (playerCombat == nullptr) return;
    if (statusBattle == StatusBattle::MonsterRare) {
        // Only offered: the fight starts from the HUD's button after a video.
        isFight = true;
        if (UIGamePlay* hud = Hud()) hud->SetFightRare(true, this);
        return;
    }
    playerCombat->battleArea = this;
    OnBattle();
    SetTargetAll();
    playerCombat->SetTargetAll();
}

void BattleArea::OnTriggerExit(platform::Node& other) {
    if (!isFight || !other.CompareTag(Tags::Player)) return;
    playerCombat = other.GetComponentInParent<PlayerCombat>();
    if (playerCombat == nullptr) return;
    if (statusBattle == StatusBattle::MonsterNormal) {
        ExitBattle();
        playerCombat->ExitBattle();
    } else if (statusBattle == StatusBattle::MonsterRare) {
        // An accepted rare fight goes on; only the offer is withdrawn.
        isFight = false;
        if (UIGamePlay* hud = Hud()) hud->SetFightRare(false, this);
    }
}

// --- battle -------------------------------------------------------------------------------------

void BattleArea::OnBattle() {
    isFight = true;
    for (MonsterControl* m : MonsterAlive()) {
        m->onDead.clear();
        m->StopHealing();
    }
}

void BattleArea::SetTargetToMonster(MonsterControl* monster) {
    if (playerCombat == nullptr) return;
    std::optional<MonsterControl*> pet = ExtenScript::Rand(playerCombat->PetAlive(), GetRandom());
    monster->OnFight(pet.value_or(nullptr));
}

void BattleArea::SetTargetAll() {
    if (playerCombat == nullptr) return;
    std::vector<MonsterControl*> alive = monstersAlive;
    for (MonsterControl* m : alive) SetTargetToMonster(m);
}

void BattleArea::ExitBattle() {
    isFight = false;
    std::vector<MonsterControl*> alive = MonsterAlive();
    for (MonsterControl* m : alive) {
        m->onDead.clear();
        m->ExitBattle();
        m->Healling({});
    }
}

void BattleArea::CloseBattle() {
    SetTrigger(false);
    statusBattle = StatusBattle::Clear;
    ExitBattle();
}

void BattleArea::CheckClearBattle(MonsterControl* monsterLast, int coinFall) {
    if (statusBattle == StatusBattle::Clear) return;
    totalCoinFall += coinFall;
    if (!MonsterAlive().empty()) return;
    CloseBattle();
    if (playerCombat != nullptr) {
        playerCombat->ExitBattle();
        playerCombat->ClearBattle();
    }
    playerCombat = nullptr;
    // A box after one clear in five, worth what the group dropped.
    const float v = GetRandom().Value();
    if (v >= 0.2f && v < 0.4f && GameController::ins != nullptr && monsterLast != nullptr) {
        hasTreasuaBox = true;
        GameController::ins->SpawnTreasureBox(monsterLast->GetNode().Position(), this, totalCoinFall);
    }
}

}  // namespace game
