#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/sdl/Mat4.h"

namespace platform::sdl {

// Where the frame is seen from: the scene's camera, or the backend's follow view
// when the scene has none yet.
struct View {
    Vector3 eye;
    Quaternion rotation;
    float fieldOfView = 40.0f;
    float nearPlane = 0.3f;
    float farPlane = 300.0f;
    Color background = Color::Rgb(0x8fd3ff);
    Vector2 screenSize{540, 960};
    Mat4 viewProjection;

    void Finish();  // computes viewProjection
    // World point to pixels (origin top left); false behind the camera.
    bool Project(Vector3 world, Vector2& screen, float& distance) const;
};

}  // namespace platform::sdl
