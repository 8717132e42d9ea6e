#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/scene/Behaviour.h"

namespace platform {

// A perspective camera looking along its node's forward. The renderer draws
// through the active camera with the highest depth.
class Camera : public Behaviour {
public:
    float fieldOfView = 40.0f;  // vertical, degrees
    float nearPlane = 0.3f;     // world units
    float farPlane = 300.0f;
    Color background = Color::Rgb(0x8fd3ff);
    int depth = 0;

    // World point to screen pixels (origin top left) for a screen of `screenSize`;
    // z of the result is the distance in front of the camera (negative: behind).
    Vector3 WorldToScreenPoint(Vector3 world, Vector2 screenSize) const;
    // The way back: a screen point (pixels, origin top left) with z the distance in
    // front of the camera, to a world point.
    Vector3 ScreenToWorldPoint(Vector3 screen, Vector2 screenSize) const;
};

}  // namespace platform
