#include "tutorial/TutorialArrow.h"

#include "battle/BattleTutorial.h"
#include "core/GameController.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "player/PlayerController.h"
#include "world/Gatetutorial.h"
#include "world/HealthAreaTutorial.h"
#include "world/MapController.h"

#include <cmath>

namespace game {

namespace {

using platform::Color;
using platform::ModelPart;
using platform::PrimitiveShape;
using platform::Vector3;

const Color Yellow = Color::Rgb(0xffd43b);
const Color Rim = Color::Rgb(0xe8590c);

// A flat arrow pointing down, its face turned to the camera (seen from above a
// round cone is only a dot), with a rim behind it so it reads on sand and grass.
platform::ModelParts HeadParts() {
    return {
        ModelPart{PrimitiveShape::Cone, {0, 0, 0}, {180, 0, 0}, {1.7f, 1.4f, 0.3f}, Yellow},
        ModelPart{PrimitiveShape::Box, {0, 1.25f, 0}, {}, {0.65f, 1.3f, 0.3f}, Yellow},
        ModelPart{PrimitiveShape::Cone, {0, -0.05f, -0.12f}, {180, 0, 0}, {2.05f, 1.7f, 0.2f}, Rim},
        ModelPart{PrimitiveShape::Box, {0, 1.3f, -0.12f}, {}, {0.95f, 1.5f, 0.2f}, Rim},
    };
}

// The turn about the vertical that shows the head's face to the camera.
platform::Quaternion FacingCamera() {
    GameController* gc = GameController::ins;
    if (gc == nullptr || gc->mainCam == nullptr) return {};
    Vector3 back = gc->mainCam->GetNode().Forward() * -1.0f;
    back.y = 0;
    if (back.Magnitude() < 0.01f) return {};
    return platform::Quaternion::LookRotation(back.Normalized());
}

// Lying flat with its tip along the node's forward.
platform::ModelParts PointerParts() {
    return {
        ModelPart{PrimitiveShape::Cone, {0, 0, 0.4f}, {90, 0, 0}, {1.3f, 1.1f, 0.2f}, Yellow},
        ModelPart{PrimitiveShape::Box, {0, 0, -0.45f}, {}, {0.5f, 0.12f, 0.8f}, Yellow},
    };
}

platform::Node* HeroBody() {
    GameController* gc = GameController::ins;
    return gc != nullptr && gc->player != nullptr ? gc->player->main : nullptr;
}

}  // namespace

const char* TutorialArrow::NodeName(Aim aim) {
    switch (aim) {
        case Aim::BattleArea: return "TutorialArrowBattle";
        case Aim::Gate: return "TutorialArrowGate";
        case Aim::HealingPoint: return "TutorialArrowHealing";
    }
    return "TutorialArrow";
}

TutorialArrow& TutorialArrow::Add(platform::Node& hint, Aim aim) {
    auto& arrow = hint.AddComponent<TutorialArrow>();
    arrow.aim = aim;
    return arrow;
}

platform::Node* TutorialArrow::FindTarget(MapController& map) const {
    platform::Node& root = map.GetNode();
    switch (aim) {
        case Aim::BattleArea:
            if (auto* area = root.GetComponentInChildren<BattleTutorial>(true)) return &area->GetNode();
            break;
        case Aim::Gate:
            if (auto* gate = root.GetComponentInChildren<Gatetutorial>(true)) return &gate->GetNode();
            break;
        case Aim::HealingPoint:
            if (auto* heal = root.GetComponentInChildren<HealthAreaTutorial>(true)) return &heal->GetNode();
            break;
    }
    return nullptr;
}

// Clear of what stands at each target: the sand ring, the gate's price over its
// arch, the healing point's cross.
float TutorialArrow::Height() const {
    switch (aim) {
        case Aim::BattleArea: return 3.2f;
        case Aim::Gate: return 5.8f;
        case Aim::HealingPoint: return 4.2f;
    }
    return 3.0f;
}

void TutorialArrow::Build(MapController& map, platform::Node& aimAt) {
    platform::Scene& scene = GetScene();
    platform::Node* root = scene.CreateNode(NodeName(aim), &map.GetNode());
    root->SetPosition(aimAt.Position());
    platform::Node* top = scene.CreateNode("Head", root);
    top->SetLocalPosition({0, Height(), 0});
    auto& headModel = top->AddComponent<platform::Model>();
    headModel.parts = HeadParts();
    platform::Node* ground = scene.CreateNode("Pointer", root);
    auto& pointerModel = ground->AddComponent<platform::Model>();
    pointerModel.parts = PointerParts();
    pointerModel.castShadow = false;
    ground->SetActive(false);
    target = platform::NodeRef(&aimAt);
    arrow = platform::NodeRef(root);
    head = platform::NodeRef(top);
    pointer = platform::NodeRef(ground);
    time = 0.0f;
}

void TutorialArrow::Remove() {
    if (platform::Node* root = arrow.Get()) GetScene().Destroy(root);
    arrow = head = pointer = target = platform::NodeRef();
}

void TutorialArrow::OnDisable() {
    Remove();
    searched = platform::NodeRef();
}

void TutorialArrow::LateUpdate(float dt) {
    GameController* gc = GameController::ins;
    MapController* map = gc != nullptr && !gc->LoadingMap() ? gc->mapController : nullptr;
    platform::Node* root = arrow.Get();
    platform::Node* aimAt = target.Get();
    // Gone with its map, or a map loaded meanwhile: built again over this map's target.
    if (root == nullptr || aimAt == nullptr || root->Destroyed() || map == nullptr ||
        !root->IsDescendantOf(&map->GetNode())) {
        Remove();
        if (map == nullptr) return;
        // A map without the target (any map but the first) is searched once.
        if (searched.Get() == &map->GetNode()) return;
        aimAt = FindTarget(*map);
        if (aimAt == nullptr) {
            searched = platform::NodeRef(&map->GetNode());
            return;
        }
        Build(*map, *aimAt);
        root = arrow.Get();
    }
    // A target not on show (the gate before the battle is won) has no arrow yet.
    const bool shown = aimAt->ActiveInHierarchy();
    root->SetActive(shown);
    if (!shown) return;
    root->SetPosition(aimAt->Position());
    time += dt;
    platform::Node* hero = HeroBody();
    Vector3 way = hero != nullptr ? aimAt->Position() - hero->Position() : Vector3{};
    way.y = 0;
    if (platform::Node* top = head.Get()) {
        // Standing at the target he needs no arrow, and the gate's panel shows there.
        top->SetActive(hero == nullptr || way.Magnitude() > HeadHidesWithin);
        top->SetLocalPosition({0, Height() + BobHeight * std::sin(time * BobSpeed), 0});
        top->SetRotation(FacingCamera());
    }

    platform::Node* ground = pointer.Get();
    if (ground == nullptr) return;
    const bool far = hero != nullptr && way.Magnitude() > PointerHidesWithin;
    ground->SetActive(far);
    if (!far) return;
    way = way.Normalized();
    const Vector3 at = hero->Position();
    ground->SetPositionAndRotation({at.x + way.x * PointerDistance, at.y + 0.12f, at.z + way.z * PointerDistance},
                                   platform::Quaternion::LookRotation(way));
}

}  // namespace game
