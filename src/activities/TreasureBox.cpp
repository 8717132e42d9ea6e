/*
 * Takes a pooled treasure box from its spawn to the moment the hero opens it. The calls come in
 * order: OnSpawn sets the hero, the area and the coins, Fall starts the jump, and Landed makes the
 * box openable. If the hero isn't free then, Update spins the box and opens it once he is free and
 * near. canOpen marks the waiting stage: false in the air and again after opening.
 */
#include "activities/TreasureBox.h"

#include "battle/BattleArea.h"
#include "core/GameController.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tweens.h"
#include "player/PlayerController.h"

namespace game {

using platform::Color;
using platform::ModelPart;
using platform::PrimitiveShape;
using platform::Vector3;

platform::ModelParts TreasureBox::Look() {
    const Color wood = Color::Rgb(0x9c5a2c);
    const Color lid = Color::Rgb(0xb86b35);
    const Color gold = Color::Rgb(0xffc629);
    // The gold band measures 1.04 by 0.74 against the wood's 1.0 by 0.7, so it stands out 0.02 on
    // each side instead of sharing its faces.
    return {
        ModelPart{PrimitiveShape::Box, {0, 0.3f, 0}, {}, {1.0f, 0.6f, 0.7f}, wood},
        ModelPart{PrimitiveShape::Cylinder, {0, 0.62f, 0}, {0, 0, 90}, {0.7f, 1.0f, 0.7f}, lid},
        ModelPart{PrimitiveShape::Box, {0, 0.45f, 0}, {}, {1.04f, 0.1f, 0.74f}, gold},
        ModelPart{PrimitiveShape::Box, {0, 0.5f, 0.37f}, {}, {0.18f, 0.24f, 0.06f}, gold},
    };
}

platform::Template TreasureBox::CreatePrefab() {
    return platform::Template("treasureBox", [](platform::Scene& scene, platform::Node* parent) {
        platform::Node* root = scene.CreateNode("treasureBox", parent);
        platform::Node* modelNode = scene.CreateNode("model", root);
        modelNode->AddComponent<platform::Model>().parts = Look();
        auto& box = root->AddComponent<TreasureBox>();
        box.model = modelNode;
        return root;
    });
}

void TreasureBox::OnSpawn(PlayerController* player, BattleArea* battle, int coinFall) {
    target = player;
    _battleArea = battle != nullptr ? platform::NodeRef(&battle->GetNode()) : platform::NodeRef();
    // A pooled box may have been taken back while still waiting, with canOpen left true.
    canOpen = false;
    coin = coinFall;
}

BattleArea* TreasureBox::Area() const {
    platform::Node* node = _battleArea.Get();
    return node != nullptr ? node->GetComponent<BattleArea>() : nullptr;
}

void TreasureBox::Fall(Vector3 originPos) {
    platform::Random& random = GetRandom();
    if (model != nullptr) {
        model->SetLocalRotation(platform::Quaternion::Euler(0, static_cast<float>(random.Range(0, 360)), 0));
    }
    const Vector3 r = random.InsideUnitSphere();
    platform::Tweens& tweens = GetScene().GetTweens();
    // A jump left from an earlier use would call Landed on this one too soon.
    tweens.KillTarget(&GetNode());
    // With originPos (4, 0.5, 2) and r (0.3, -0.6, 0.4) the box lands at (4.3, 0, 2.4); both
    // heights are ignored.
    tweens.Jump(&GetNode(), {originPos.x + r.x, 0, originPos.z + r.z}, 1.0f, 1, 0.6f)
        .SetEase(platform::Ease::Linear)
        .OnComplete([this] { Landed(); });
}

void TreasureBox::Landed() {
    // Taken back with its pool (a map change) while it was in the air.
    if (!GetNode().ActiveInHierarchy()) return;
    canOpen = true;
    // The area's tamings wait for a box about to open, so that its popup comes
    // first; a box left on the ground would hold them until the next group.
    if (BattleArea* area = Area()) area->hasTreasuaBox = false;
    if (HeroFree()) Open();
}

bool TreasureBox::HeroFree() const {
    GameController* gc = GameController::ins;
    return target != nullptr && !target->BusyTime() && gc != nullptr && gc->gameState == GameState::None;
}

void TreasureBox::Open() {
    // Cleared first, so Update can't open the same box again.
    canOpen = false;
    // target needs no test here, since both callers have passed HeroFree.
    target->OpenTreasureBox(this);
    if (GameController::ins != nullptr) GameController::ins->TreasureViewActive(true);
}

void TreasureBox::Update(float dt) {
    if (!canOpen) return;
    if (model != nullptr) {
        // 90 / 3 gives 30 degrees a second, a full turn in 12 s.
        model->SetLocalRotation(platform::Quaternion::Euler(0, speedRotate / 3.0f * dt, 0) * model->LocalRotation());
    }
    if (target == nullptr || target->main == nullptr || !HeroFree()) return;
    Vector3 apart = target->main->Position() - GetNode().Position();
    apart.y = 0;
    // A hero 1.2 away along x and 0.8 along z is at about 1.44 and opens it; at 1.2 and 1.0 he is
    // at about 1.56 and doesn't.
    if (apart.Magnitude() < OpenReach) Open();
}

}  // namespace game
