#include "platform/sdl/View.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace platform::sdl {

void View::Finish() {
    float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
    viewProjection = Mat4::Perspective(fieldOfView, aspect, nearPlane, farPlane) * Mat4::View(eye, rotation);
}

bool View::Project(Vector3 world, Vector2& screen, float& distance) const {
    // The same projection as Camera::WorldToScreenPoint, so game code and the
    // drawing agree on where a node is.
    Vector3 local = rotation.Inverse() * (world - eye);
    if (local.z <= nearPlane) return false;
    float f = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
    float ndcX = (local.x * f / aspect) / local.z;
    float ndcY = (local.y * f) / local.z;
    screen = {(ndcX * 0.5f + 0.5f) * screenSize.x, (0.5f - ndcY * 0.5f) * screenSize.y};
    distance = local.z;
    return true;
}

}  // namespace platform::sdl
