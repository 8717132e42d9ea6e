#include "world/WaypointEnemy.h"

#include "battle/BattleArea.h"
#include "core/GameController.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/SameBits.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "world/LandControl.h"
#include "world/MapController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace game {

using platform::SameBits;
using platform::Vector2;
using platform::Vector3;

namespace {

Vector2 ScreenSizeOf(platform::Scene& scene) {
    auto* input = scene.GetFacility<platform::Input>();
    return input != nullptr ? input->ScreenSize() : Vector2{540, 960};
}

}  // namespace

WaypointEnemy& WaypointEnemy::Create(platform::Scene& scene, platform::Node* parent) {
    platform::Node* root = scene.CreateNode("WaypointEnemy", parent);
    auto& rect = root->AddComponent<platform::ui::RectTransform>();
    rect.SetAnchors({0, 1}, {0, 1});
    // Small enough to stay whole inside the 50-pixel margin it is held in.
    rect.sizeDelta = {80, 80};
    rect.SetAnchoredPosition({60, -60});
    platform::Node* arrow = scene.CreateNode("imgArrow", root);
    arrow->AddComponent<platform::ui::RectTransform>().Stretch();
    auto& badge = arrow->AddComponent<platform::ui::Image>();
    badge.color = platform::Color::Rgb(0xe5534b, 0.9f);
    badge.cornerRadius = 40;
    badge.outlineWidth = 5;
    badge.outlineColor = platform::Color::Rgb(0xffffff);
    platform::Node* tip = scene.CreateNode("tip", arrow);
    tip->AddComponent<platform::ui::RectTransform>().Stretch(12, 12, 12, 12);
    auto& cone = tip->AddComponent<platform::ui::ModelView>();
    // A cone lying along +x: the arrow points where the widget is turned.
    cone.parts = {platform::ModelPart{platform::PrimitiveShape::Cone, {}, {0, 0, -90}, {0.6f, 1.0f, 0.6f},
                                      platform::Color::Rgb(0xffffff)}};
    cone.rotation = {0, 0, 0};
    arrow->SetActive(false);
    auto& waypoint = root->AddComponent<WaypointEnemy>();
    waypoint.img = &badge;
    return waypoint;
}

void WaypointEnemy::ShowArrow(bool value) { GetNode().SetActive(value); }

void WaypointEnemy::Start() {
    if (cam == nullptr && GameController::ins != nullptr) cam = GameController::ins->mainCam;
}

platform::Node* WaypointEnemy::NearestBattle() const {
    GameController* gc = GameController::ins;
    if (gc == nullptr || gc->mapController == nullptr || gc->player == nullptr || gc->player->main == nullptr) {
        return nullptr;
    }
    const MapController* map = gc->mapController;
    const Vector3 hero = gc->player->main->Position();
    // The map's rows are taken once for the walk; a land of another map asks its own.
    const std::span<TileMapData> rows = LandControl::RowsOf(map);
    platform::Node* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (LandControl* land : map->allLandInMap) {
        const TileMapData* tile = land->mapParrent == map ? LandControl::TileOf(rows, land->indexLand) : land->Tile();
        if (tile == nullptr || !tile->isOpen) continue;
        for (BattleArea* area : land->allBattleAreas) {
            if (area->statusBattle != StatusBattle::MonsterNormal && area->statusBattle != StatusBattle::MonsterRare) continue;
            const float d = Vector3::Distance(area->GetNode().Position(), hero);
            if (d < bestDistance) {
                bestDistance = d;
                best = &area->GetNode();
            }
        }
    }
    return best;
}

void WaypointEnemy::FindWidget() {
    const uint64_t now = GetScene().StructureVersion();
    if (widgetVersion == now) return;
    rect = GetNode().GetComponent<platform::ui::RectTransform>();
    canvas = GetNode().GetComponentInParent<platform::ui::Canvas>();
    widgetVersion = now;
}

Vector3 WaypointEnemy::Project(Vector3 world, Vector2 screen) {
    const platform::Node& eye = cam->GetNode();
    // The eye's world version stands for its place and turn: it moves on whenever
    // they are worked out again.
    const uint64_t eyeVersion = eye.WorldVersion();
    if (!projectionKnown || projectionEye != eye.Id() || projectionEyeVersion != eyeVersion ||
        !SameBits(projectionFov, cam->fieldOfView) || !SameBits(projectionWorld, world) ||
        !SameBits(projectionScreen, screen)) {
        projection = cam->WorldToScreenPoint(world, screen);
        projectionEye = eye.Id();
        projectionEyeVersion = eyeVersion;
        projectionFov = cam->fieldOfView;
        projectionWorld = world;
        projectionScreen = screen;
        projectionKnown = true;
    }
    return projection;
}

void WaypointEnemy::LateUpdate(float dt) {
    platform::Node* aim = nullptr;
    if (nearestBattle) {
        // Found this frame, so it is aimed at as it is; the reference is for the outside.
        aim = NearestBattle();
        target = platform::NodeRef(aim);
    } else {
        aim = target.Get();
    }
    FindWidget();
    if (cam == nullptr || rect == nullptr || aim == nullptr) {
        if (img != nullptr) img->GetNode().SetActive(false);
        arrowShown = false;
        return;
    }
    const Vector2 screen = ScreenSizeOf(GetScene());
    maxX = screen.x - minX;
    maxY = screen.y - minY;
    const Vector2 centre{screen.x * 0.5f, screen.y * 0.5f};
    const float scale = canvas != nullptr ? canvas->ScaleFactor(screen) : 1.0f;

    // While neither the camera nor the place moves, the projection is kept.
    Vector3 p = Project(aim->Position() + offset, screen);
    const float f = std::min(1.0f, 10.0f * dt);
    float angle = -90.0f;
    const bool onScreen = p.z > 0 && p.x > 0 && p.x < screen.x && p.y > 0 && p.y < screen.y;
    if (onScreen) {
        // Hidden, it still glides to the point, kept inside the margin like the shown arrow.
        arrowShown = false;
        p = {std::clamp(p.x, minX, maxX), std::clamp(p.y, minY, maxY), p.z};
    } else {
        arrowShown = true;
        // Behind the camera the projection is mirrored through the centre.
        if (p.z < 0) {
            p.x = screen.x - p.x;
            p.y = screen.y - p.y;
        }
        // Turned with y up, as the widget turns.
        angle = std::atan2(centre.y - p.y, p.x - centre.x) * platform::Mathf::Rad2Deg;
        if (angle < 0) angle += 360.0f;
        p = {std::clamp(p.x, minX, maxX), std::clamp(p.y, minY, maxY), 0.0f};
    }
    // Hidden, not gone: it keeps gliding, so it comes back from where it was.
    if (img != nullptr) img->GetNode().SetActive(arrowShown);
    lastPoint = p;
    const Vector2 at = rect->AnchoredPosition();
    const Vector2 goal{p.x / scale, -p.y / scale};
    rect->SetAnchoredPosition({at.x + (goal.x - at.x) * f, at.y + (goal.y - at.y) * f});
    // Turned as far as it goes, the arrow is left as it stands for as long as it is
    // asked for the same turn at the same pace: the turn's sine and cosine and the
    // glide's would only give it the rotation it holds.
    const platform::Quaternion from = GetNode().LocalRotation();
    if (!turnedFully || !SameBits(turnedAngle, angle) || !SameBits(turnedStep, f) || !SameBits(turnedFrom, from)) {
        const platform::Quaternion next = platform::Quaternion::Slerp(from, platform::Quaternion::Euler(0, 0, angle), f);
        GetNode().SetLocalRotation(next);
        turnedFully = SameBits(next, from);
        turnedAngle = angle;
        turnedStep = f;
        turnedFrom = from;
    }
}

}  // namespace game
