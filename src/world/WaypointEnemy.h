#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

namespace platform {
class Camera;
namespace ui {
class Canvas;
class Image;
class RectTransform;
}
}  // namespace platform

namespace game {

// A screen arrow that points at a place in the world while it is off screen: it
// sits against the screen's edge on the place's side and turns to it; once the
// place is in sight the arrow is hidden. Its node is a widget on a screen canvas,
// anchored at the screen's top left corner.
class WaypointEnemy : public platform::Behaviour {
public:
    platform::ui::Image* img = nullptr;  // the arrow, on a child node shown and hidden
    platform::NodeRef target;            // what it points to (in the map scene)
    // Points to the nearest battle area holding monsters in the hero's map instead of
    // a fixed target, so a player who walked away from the fighting finds it again.
    bool nearestBattle = false;

    void ShowArrow(bool value);
    // The arrow's widget under `parent` (a screen canvas), pointing at the nearest battle.
    static WaypointEnemy& Create(platform::Scene& scene, platform::Node* parent);
    // The point the arrow is turned to and placed at last, in screen pixels (origin
    // top left), and whether it was shown.
    platform::Vector3 ScreenPoint() const { return lastPoint; }
    bool ArrowShown() const { return arrowShown; }

    void Start() override;
    void LateUpdate(float dt) override;
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }

private:
    platform::Node* NearestBattle() const;
    // Its own widget and the canvas above it, looked up again only after the
    // scene's structure changed (both are asked for every frame).
    void FindWidget();
    // The camera's screen point for `world`, kept for as long as the camera, the
    // point and the screen stay as they were.
    platform::Vector3 Project(platform::Vector3 world, platform::Vector2 screen);

    platform::Camera* cam = nullptr;  // the main camera when not set
    platform::Vector3 offset;         // added to the target before projecting
    float minX = 50.0f, maxX = 0.0f, minY = 50.0f, maxY = 0.0f;  // screen pixels
    platform::Vector3 lastPoint;
    bool arrowShown = false;
    platform::ui::RectTransform* rect = nullptr;
    platform::ui::Canvas* canvas = nullptr;
    uint64_t widgetVersion = 0;  // the scene structure rect and canvas were found in

    // The kept projection and what it was worked out from (see Project).
    uint64_t projectionEye = 0, projectionEyeVersion = 0;  // the camera's node id and WorldVersion
    platform::Vector3 projectionWorld, projection;
    float projectionFov = 0.0f;
    platform::Vector2 projectionScreen;
    bool projectionKnown = false;
    // The last turn that left the arrow as it stood, and what it was asked with.
    bool turnedFully = false;
    float turnedAngle = 0.0f;  // degrees
    float turnedStep = 0.0f;
    platform::Quaternion turnedFrom;
};

}  // namespace game
