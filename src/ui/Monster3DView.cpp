/*
 * Places a preview model and turns it over time. The spawn calls all go through Place, which
 * resets position, rotation, the turned count and canRotate, so canRotate has to be set after
 * spawning; even then Update turns only the Evolve view.
 */
#include "ui/Monster3DView.h"

#include "data/MonsterData.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Node.h"

namespace game {

void Monster3DView::OnSpawnTame(const MonsterData& monsterData, bool evolve) { Place(monsterData.GetPos3DView(evolve)); }

void Monster3DView::OnSpawnFishing(const MonsterData& monsterData, bool evolve) {
    Place(monsterData.GetPos3DView(evolve));
}

void Monster3DView::OnSpawnTreasure() { Place({}); }

void Monster3DView::Place(platform::Vector3 localPosition) {
    canRotate = false;
    turned = 0.0f;
    GetNode().SetLocalPosition(localPosition);
    GetNode().SetLocalRotation(platform::Quaternion{});
}

void Monster3DView::Update(float dt) {
    if (!canRotate || typeView3D != TypeView3D::Evolve) return;
    // At the default 180 this is 30 degrees a second, so a dt of 0.5 adds 15.
    const float step = dt * speedRotate / 6.0f;
    turned += step;
    platform::Node& node = GetNode();
    node.SetLocalRotation(platform::Quaternion::Euler({0.0f, step, 0.0f}) * node.LocalRotation());
}

}  // namespace game
