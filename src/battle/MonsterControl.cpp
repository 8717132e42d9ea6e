#include "battle/MonsterControl.h"

#include "core/GameController.h"
#include "platform/anim/Animator.h"
#include "platform/math/Quaternion.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace game {

void MonsterControl::Awake() {
    if (navMeshAgent == nullptr) navMeshAgent = GetNode().GetComponent<platform::NavAgent>();
    if (animator == nullptr) animator = GetNode().GetComponent<platform::Animator>();
}

void MonsterControl::MoveTarget(platform::Vector3 posMove, const std::function<void()>& stopping) {
    if (animator != nullptr) animator->SetBool("Move", isMove);
    if (navMeshAgent == nullptr || relocating) return;
    navMeshAgent->SetEnabled(true);
    platform::Vector3 here = GetNode().Position();
    if (platform::Vector3::Distance(here, posMove) <= navMeshAgent->stoppingDistance) {
        isMove = false;
        if (stopping) stopping();
    } else {
        isMove = true;
        navMeshAgent->SetDestination(posMove);
    }
}

void MonsterControl::FaceTarget() {
    if (targetAttack == nullptr) return;
    platform::Vector3 direction = targetAttack->Position() - GetNode().Position();
    direction.y = 0.0f;
    if (direction.SqrMagnitude() < 1e-8f) return;
    platform::Quaternion wanted = platform::Quaternion::LookRotation(direction.Normalized());
    float step = GetClock().DeltaTime() * speedRotation;
    GetNode().SetRotation(platform::Quaternion::Slerp(GetNode().Rotation(), wanted, step));
}

void MonsterControl::SetSpeed(float speed) {
    if (navMeshAgent != nullptr) navMeshAgent->speed = speed;
}

void MonsterControl::PetOnNewMap(platform::Vector3 pos) {
    if (navMeshAgent != nullptr) navMeshAgent->SetEnabled(false);
    GetNode().SetPosition(pos);
    relocating = navMeshAgent != nullptr;
    // The agent comes back on the new mesh where the monster now stands, after the
    // map has had a moment to settle.
    if (GameController::ins == nullptr || navMeshAgent == nullptr) {
        relocating = false;
        if (navMeshAgent != nullptr) navMeshAgent->SetEnabled(true);
        return;
    }
    platform::NodeRef self(&GetNode());
    GameController::ins->StartRoutine([](MonsterControl* monster, platform::NodeRef node) -> platform::Routine {
        co_await platform::Wait(0.2f);
        if (!node) co_return;
        monster->relocating = false;
        monster->navMeshAgent->SetEnabled(true);
    }(this, self));
}

}  // namespace game
