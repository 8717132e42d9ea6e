#include "activities/CanCauCa.h"

#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "data/AreaData.h"
#include "platform/anim/Animator.h"
#include "platform/math/Quaternion.h"
#include "platform/pool/Pool.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/Monster3DView.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using platform::Color;
using platform::Part;
using platform::Node;
using platform::PrimitiveShape;
using platform::Vector3;

// Far below the world and the taming popup's stage, so the world camera never sees it.
constexpr Vector3 StagePosition{0, -6000, 0};
constexpr float LineLength = 1.6f;  // world units from the rod's tip to the float

platform::AnimatorController RodController() {
    using T = platform::AnimTransition;
    platform::AnimatorController set;
    set.name = "CanCauCa";
    set.defaultState = CanCauCa::StateIdle;
    set.states = {
        {CanCauCa::StateIdle, 2.0f, true, "", {}},
        {CanCauCa::StateThrow, 1.5f, false, CanCauCa::StateWait, {}},
        {CanCauCa::StateWait, 1.6f, true, "", {}},
        {CanCauCa::StatePull, 0.3f, false, CanCauCa::StateWait, {}},
        {CanCauCa::StateCatch, 1.0f, true, "", {}},
    };
    set.transitions = {
        {T::Condition::Trigger, "Any", CanCauCa::StateThrow, "StartFishing"},
        {T::Condition::BoolTrue, "Any", CanCauCa::StateCatch, "Complete"},
        {T::Condition::Trigger, "Any", CanCauCa::StatePull, "Pull"},
    };
    return set;
}

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

CanCauCa& CanCauCa::Create(platform::Scene& scene) {
    Node* root = scene.CreateNode("CanCauCa");
    root->SetPosition(StagePosition);
    auto& rod = root->AddComponent<CanCauCa>();
    rod.controller = RodController();
    rod.animCau = &root->AddComponent<platform::Animator>();
    rod.animCau->SetController(&rod.controller);

    // The backdrop fixes the stage's bounds, so the view's framing stays put while
    // the rod swings and a catch comes up.
    Node* backdrop = scene.CreateNode("Backdrop", root);
    auto& scenery = backdrop->AddComponent<platform::Model>();
    scenery.castShadow = false;
    scenery.parts = {
        Part(PrimitiveShape::Box, {0, 0.6f, -1.4f}, {6.0f, 5.2f, 0.05f}, 0x8fd3ff),   // sky
        Part(PrimitiveShape::Box, {0, -1.75f, -0.2f}, {6.0f, 0.5f, 2.6f}, 0x2f7fd1),  // the sea
        Part(PrimitiveShape::Box, {-2.4f, -1.45f, 0.2f}, {1.6f, 0.3f, 1.8f}, 0x9c6b3f),  // the jetty
        Part(PrimitiveShape::Sphere, {1.9f, 2.4f, -1.3f}, {0.7f, 0.7f, 0.1f}, 0xffe066),  // the sun
    };

    rod.canCau = scene.CreateNode("canCau", root);
    rod.rodPivot = scene.CreateNode("Rod", rod.canCau);
    rod.rodPivot->SetLocalPosition({-2.0f, -1.0f, 0.3f});
    auto& stick = rod.rodPivot->AddComponent<platform::Model>();
    stick.castShadow = false;
    // Along +x from the hands; the pivot's turn about z lifts and lowers it.
    stick.parts = {
        Part(PrimitiveShape::Cylinder, {0.25f, 0, 0}, {0.12f, 0.5f, 0.12f}, 0x3b2a1a, {0, 0, 90}),   // grip
        Part(PrimitiveShape::Sphere, {0.35f, -0.1f, 0.1f}, {0.18f, 0.18f, 0.12f}, 0xb0b0b8),          // reel
        Part(PrimitiveShape::Cylinder, {1.5f, 0, 0}, {0.05f, 2.2f, 0.05f}, 0xd9a441, {0, 0, 90}),   // rod
    };
    rod.line = scene.CreateNode("Line", rod.canCau);
    auto& lineModel = rod.line->AddComponent<platform::Model>();
    lineModel.castShadow = false;
    lineModel.parts = {Part(PrimitiveShape::Cylinder, {0, -0.5f, 0}, {0.015f, 1.0f, 0.015f}, 0xf4f4f4)};
    rod.bobber = scene.CreateNode("Float", rod.canCau);
    auto& floatModel = rod.bobber->AddComponent<platform::Model>();
    floatModel.castShadow = false;
    floatModel.parts = {Part(PrimitiveShape::Sphere, {0, 0.06f, 0}, {0.14f, 0.14f, 0.14f}, 0xe03131),
                        Part(PrimitiveShape::Sphere, {0, -0.04f, 0}, {0.14f, 0.1f, 0.14f}, 0xf8f9fa)};
    rod.parent = scene.CreateNode("parent", rod.canCau);
    rod.LateUpdate(0);
    return rod;
}

void CanCauCa::LateUpdate(float dt) {
    if (rodPivot == nullptr) return;
    bob += dt;
    // The rod's lift above level, degrees, and how far the line is out (0 on the rod, 1 in the water).
    float lift = 35.0f, out = 0.0f;
    const std::string& state = animCau->CurrentState();
    // At rest the pose holds still (the float hangs, nothing bobs): posed once, it
    // stays, and the rod costs nothing through a whole fight on the map.
    const bool resting = state == StateIdle;
    if (resting && posedResting) return;
    posedResting = resting;
    const float t = animCau->StateTime();
    if (state == StateThrow) {
        // Back over the shoulder, then forward and out.
        lift = t < 0.5f ? 35.0f + 40.0f * Smooth(t / 0.5f) : 75.0f - 65.0f * Smooth((t - 0.5f) / 0.4f);
        out = Smooth((t - 0.6f) / 0.8f);
    } else if (state == StateWait) {
        lift = 10.0f;
        out = 1.0f;
    } else if (state == StatePull) {
        lift = 10.0f + 22.0f * std::sin(std::clamp(t / 0.3f, 0.0f, 1.0f) * 3.14159f);
        out = 1.0f;
    } else if (state == StateCatch) {
        lift = 50.0f;
        out = 0.6f;
    }
    rodPivot->SetLocalRotation(platform::Quaternion::Euler(0, 0, lift));
    const float rad = lift * 3.14159265f / 180.0f;
    const Vector3 tip = rodPivot->LocalPosition() + Vector3{2.6f * std::cos(rad), 2.6f * std::sin(rad), 0};
    // Resting, the float hangs just under the tip; cast, it lies on the sea.
    const Vector3 hang = tip + Vector3{0.05f, -0.35f, 0};
    Vector3 water{tip.x + 0.4f, -1.45f + 0.04f * std::sin(bob * 3.0f), tip.z};
    if (state == StateCatch) water = tip + Vector3{0, -LineLength * 0.55f, 0};
    const Vector3 end = hang + (water - hang) * out;
    const Vector3 span = end - tip;
    const float length = std::max(0.01f, std::sqrt(span.x * span.x + span.y * span.y));
    line->SetLocalPosition(tip);
    line->SetLocalRotation(platform::Quaternion::Euler(0, 0, std::atan2(span.x, -span.y) * 180.0f / 3.14159265f));
    line->SetLocalScale({1, length, 1});
    bobber->SetLocalPosition(end);
    parent->SetLocalPosition(end);
    bobber->SetActive(state != StateCatch);
}

void CanCauCa::SpawnMonsterFishing(const AreaData& areaData) {
    GameManager* gm = GameManager::ins;
    PoolManager* pools = PoolManager::ins;
    GameController* gc = GameController::ins;
    if (gm == nullptr || gm->monsterDatas.empty() || pools == nullptr || pools->modelTame == nullptr || gc == nullptr) return;
    int id = areaData.idMonster && !areaData.idMonster->empty() ? areaData.idMonster->front() : 0;
    if (id < 0 || static_cast<size_t>(id) >= gm->monsterDatas.size()) id = 0;
    MonsterData& monster = gm->monsterDatas[static_cast<size_t>(id)];
    // The preview's own placement (its species offset, facing the viewer) happens
    // inside a head-down pivot, so the catch hangs from the line as it comes up.
    Node* hang = parent->Children().empty() ? GetScene().CreateNode("Hang", parent) : parent->Children().front().get();
    hang->SetLocalPosition({0, -0.35f, 0});
    hang->SetLocalRotation(platform::Quaternion::Euler(-180, 0, 0));
    hang->SetLocalScale({0.7f, 0.7f, 0.7f});
    Node* model = pools->modelTame->Spawn(gc->monsterTemplates.GetPrefabTame(monster, false), {}, {}, hang);
    if (model == nullptr) return;
    if (auto* view = model->GetComponent<Monster3DView>()) {
        view->typeView3D = TypeView3D::Tame;
        view->OnSpawnFishing(monster, false);
    }
}

void CanCauCa::ViewNotFishing() {
    if (canCau != nullptr) canCau->SetActive(false);
}

void CanCauCa::ResetStage() {
    if (canCau != nullptr) canCau->SetActive(true);
    if (PoolManager::ins != nullptr && PoolManager::ins->modelTame != nullptr) PoolManager::ins->modelTame->DespawnAll();
    animCau->SetBool("Complete", false);
    animCau->ResetTrigger("StartFishing");
    animCau->ResetTrigger("Pull");
    animCau->Play(StateIdle);
}

}  // namespace game
