// The 3D preview of GameController: the stage the popups' model views draw, the
// species' preview models handed out on it from the preview pool, and the
// treasure box shown there.
#include "activities/TreasureBox.h"
#include "battle/MonsterTemplates.h"
#include "core/GameController.h"
#include "core/PoolManager.h"
#include "data/MonsterData.h"
#include "platform/pool/Pool.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/Monster3DView.h"

namespace game {

namespace {
// Far under the sea and beyond the far plane of every world camera, so the stage
// is only ever seen through the model views.
constexpr platform::Vector3 StagePosition{0, -5000, 0};
}  // namespace

platform::Node* GameController::View3DStage() {
    if (view3DStage != nullptr) return view3DStage;
    view3DStage = GetScene().CreateNode("View3D");
    view3DStage->SetPosition(StagePosition);
    treasuaBoxView = GetScene().CreateNode("treasuaBoxView", view3DStage);
    auto& model = treasuaBoxView->AddComponent<platform::Model>();
    model.parts = TreasureBox::Look();
    model.castShadow = false;
    treasuaBoxView->SetActive(false);
    return view3DStage;
}

platform::Node* GameController::SpawnMonster3DView(MonsterData& monster, TypeView3D typeView3D, bool evolve) {
    TreasureViewActive(false);
    PoolManager* pools = PoolManager::ins;
    if (pools == nullptr || pools->modelTame == nullptr) return nullptr;
    pools->modelTame->DespawnAll();
    platform::Node* stage = View3DStage();
    platform::Node* node =
        pools->modelTame->Spawn(monsterTemplates.GetPrefabTame(monster, evolve), stage->Position(), {}, stage);
    if (node == nullptr) return nullptr;
    // Stands still, at the offset the species' preview asks for; an evolution
    // preview turns once its screen lets it.
    if (auto* view = node->GetComponent<Monster3DView>()) {
        view->typeView3D = typeView3D;
        view->OnSpawnTame(monster, evolve);
    } else {
        node->SetLocalPosition(monster.GetPos3DView(evolve));
        node->SetLocalRotation({});
    }
    return node;
}

void GameController::TreasureViewActive(bool value) {
    View3DStage();
    if (value && PoolManager::ins != nullptr && PoolManager::ins->modelTame != nullptr) {
        PoolManager::ins->modelTame->DespawnAll();
    }
    treasuaBoxView->SetActive(value);
    if (value) treasuaBoxView->SetLocalPosition({});
}

}  // namespace game
