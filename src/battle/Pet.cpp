#include "battle/Pet.h"

#include "core/GameManager.h"
#include "data/DataMyCollection.h"
#include "data/MonsterData.h"
#include "player/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <fmt/format.h>

namespace game {

std::string Pet::PrefabName(int idMonster, bool evolve) { return fmt::format("Pet {} {}", idMonster, evolve ? 2 : 1); }

platform::Template Pet::CreatePrefab(MonsterData& species, bool evolve) {
    MonsterData* data = &species;
    return platform::Template(PrefabName(species.idMonster, evolve), [data, evolve](platform::Scene& scene,
                                                                                    platform::Node* parent) {
        platform::Node* node = scene.CreateNode(data->GetName(evolve).empty() ? "Pet" : data->GetName(evolve), parent);
        auto& model = node->AddComponent<platform::Model>();
        model.parts = data->GetLook(evolve);
        auto& agent = node->AddComponent<platform::NavAgent>();
        agent.speed = 4.0f;
        agent.angularSpeed = 1800.0f;
        agent.acceleration = 20.0f;
        agent.avoidanceQuality = 2;  // medium
        agent.radius = 0.2f;
        agent.height = 1.0f;
        auto& pet = node->AddComponent<Pet>();
        pet.dataMonster = data;
        pet.health = static_cast<float>(data->hp);
        pet.atk = static_cast<float>(data->atk);
        pet.speedRotation = 5.0f;
        pet.delayFightBase = 1.5f;
        return node;
    });
}

void Pet::CreateInfoMonster(const platform::Template& /*infoPrefab*/) {}

void Pet::OnSpawn(PlayerController* player) {
    if (navMeshAgent != nullptr) {
        navMeshAgent->acceleration = 20.0f;
        if (player != nullptr) navMeshAgent->speed = player->speed;
        // A copy built fresh by its pool joined the crowd before it was placed.
        navMeshAgent->Warp(GetNode().Position());
    }
    if (GameManager::ins != nullptr && dataMonster != nullptr) {
        auto& records = GameManager::ins->myCollectionDatas;
        if (dataMonster->idMonster >= 0 && static_cast<size_t>(dataMonster->idMonster) < records.size()) {
            dataMyCollection = &records[static_cast<size_t>(dataMonster->idMonster)];
        }
    }
    dead = false;
    master = player;
    InitInfo();
    targetAttack = player != nullptr ? player->main : nullptr;
    statePet = StatePet::RunFollow;
    if (navMeshAgent != nullptr) navMeshAgent->stoppingDistance = FollowStoppingDistance;
}

void Pet::InitInfo() {
    if (dataMyCollection == nullptr) return;
    levelMonster = dataMyCollection->levelMonster;
    atk = dataMyCollection->atkCurrent;
    health = dataMyCollection->hpCurrent;
    float s = 1.0f + (dataMyCollection->rareUp ? 0.1f : 0.0f) + (dataMyCollection->evolve ? 0.2f : 0.0f);
    GetNode().SetLocalScale({s, s, s});
}

void Pet::CalculatePower() {
    if (dataMyCollection == nullptr) return;
    dataMyCollection->CalculatorPower();
    if (!dead) dataMyCollection->Revive();
    InitInfo();
}

void Pet::UpdateLoop() {
    if (dead) return;
    if (statePet == StatePet::RunFollow && targetAttack != nullptr) {
        platform::Vector3 goal = targetAttack->Position();
        goal.y = 0.0f;
        MoveTarget(goal, [this] { FaceTarget(); });
    }
}

void Pet::MoveTarget(platform::Vector3 posMove, const std::function<void()>& stopping) {
    if (animator != nullptr) animator->SetBool("Move", isMove);
    if (navMeshAgent == nullptr || relocating) return;
    navMeshAgent->SetEnabled(true);
    // The destination is given in every step, also when near: the agent itself
    // closes in to its stopping distance while the pet already turns to the hero.
    navMeshAgent->SetDestination(posMove);
    platform::Vector3 here = GetNode().Position();
    here.y = posMove.y;
    if (platform::Vector3::Distance(here, posMove) < 1.5f * navMeshAgent->stoppingDistance) {
        isMove = false;
        if (stopping) stopping();
    } else {
        isMove = true;
    }
}

void Pet::ExitBattle() {
    statePet = StatePet::RunFollow;
    targetAttack = master != nullptr ? master->main : nullptr;
    if (navMeshAgent != nullptr) navMeshAgent->stoppingDistance = FollowStoppingDistance;
}

}  // namespace game
