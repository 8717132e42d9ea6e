/*
 * Moves a coin in two phases: a tween throws it out, then Update flies it to targetMove at a fixed
 * height. canMove hands over between them: the fall methods clear it, the end of the tween sets
 * it, and arrival clears it again. Target, value and callbacks are expected to be set from
 * outside; on arrival the callbacks run and the coin returns to its pool.
 */
#include "core/CoinFly.h"

#include "core/GameController.h"
#include "core/PoolManager.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/pool/Pool.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

using platform::Vector3;

platform::Template CoinFly::CreatePrefab() {
    return platform::Template("coin", [](platform::Scene& scene, platform::Node* parent) {
        platform::Node* root = scene.CreateNode("coin", parent);
        platform::Node* look = scene.CreateNode("model", root);
        auto& model = look->AddComponent<platform::Model>();
        model.parts = {
            {platform::PrimitiveShape::Cylinder, {0, 0, 0}, {90, 0, 0}, {0.32f, 0.06f, 0.32f}, platform::Color::Rgb(0xffc629)},
            {platform::PrimitiveShape::Cylinder, {0, 0, 0.01f}, {90, 0, 0}, {0.2f, 0.07f, 0.2f}, platform::Color::Rgb(0xffe27a)},
        };
        auto& coin = root->AddComponent<CoinFly>();
        coin.model = look;
        return root;
    });
}

void CoinFly::MonsterFall(Vector3 originPos) {
    speedMove = DropSpeed;
    canMove = false;
    const Vector3 dest = GameController::RandomNavSphere(originPos, DropSpread);
    platform::Tweens& tweens = GetScene().GetTweens();
    // A reused coin may still have a tween of its last flight bound to it; left running, it would
    // set canMove too early or fight over the position.
    tweens.KillTarget(this);
    const float height = GetRandom().Range(1.0f, 1.5f);
    // Lands at height 0 whatever the height of the drop point. Jump and rest take 0.5 seconds
    // each, so the flight starts after one second.
    auto jump = platform::MakeJump(&GetNode(), {dest.x, 0.0f, dest.z}, height, 1, JumpTime);
    jump->SetEase(platform::Ease::Linear);
    platform::Tween& sequence = tweens.Sequence();
    sequence.SetTarget(this);
    sequence.Append(std::move(jump));
    sequence.AppendCallback([this] { canRotate = true; });
    sequence.AppendInterval(RestTime);
    sequence.AppendCallback([this] { canMove = true; });
}

void CoinFly::PlayerFall(Vector3 /*originPos*/) {
    speedMove = GateSpeed;
    canMove = false;
    canRotate = true;
    if (model != nullptr) {
        model->SetLocalRotation(platform::Quaternion::Euler(0.0f, static_cast<float>(GetRandom().Range(0, 360)), 0.0f));
    }
    platform::Tweens& tweens = GetScene().GetTweens();
    tweens.KillTarget(this);
    platform::Node* node = &GetNode();
    const float height = GetRandom().Range(0.3f, 1.0f);
    // Writes y alone and reads x and z back at each step. The drawn height is a world height, not
    // an offset: a coin at 0.8 that draws 0.5 moves down.
    tweens
        .Float([node] { return node->Position().y; },
               [node](float y) {
                   Vector3 p = node->Position();
                   node->SetPosition({p.x, y, p.z});
               },
               height, HopTime)
        .SetEase(platform::Ease::Linear)
        .SetTarget(this)
        .OnComplete([this] { canMove = true; });
}

void CoinFly::Update(float dt) {
    if (model != nullptr) {
        model->SetLocalRotation(platform::Quaternion::AngleAxis(SpinSpeed * dt, Vector3::Up()) * model->LocalRotation());
    }
    platform::Node* target = targetMove.Get();
    if (!canMove || target == nullptr) return;
    Vector3 here = GetNode().Position();
    Vector3 goal = target->Position();
    // Both points are levelled, so the distance is horizontal and a target's own height cannot
    // keep the coin from arriving.
    here.y = FlyHeight;
    goal.y = FlyHeight;
    if (Vector3::Distance(here, goal) > ArriveDistance) {
        GetNode().SetPosition(Vector3::MoveTowards(here, goal, speedMove * dt));
        return;
    }
    // Keeps a later frame from treating the same arrival as a new one.
    canMove = false;
    // Cleared before they run: a callback may hand this coin out again.
    auto moved = std::move(completeMove);
    auto paid = std::move(completeMoveValue);
    completeMove = nullptr;
    completeMoveValue = nullptr;
    if (moved) moved();
    if (paid) paid(valueCoin);
    if (PoolManager::ins != nullptr && PoolManager::ins->poolCoin != nullptr) {
        PoolManager::ins->poolCoin->Despawn(&GetNode());
    }
}

}  // namespace game
