/*
 * Converts points between world space and screen pixels for a perspective view. Both methods use
 * the same focal factor and aspect ratio, so a change to the projection in one needs the reverse
 * change in the other.
 */
#include "platform/render/Camera.h"

#include "platform/math/Mathf.h"
#include "platform/scene/Node.h"

#include <cmath>

namespace platform {

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2 screenSize) const {
    Vector3 local = GetNode().Rotation().Inverse() * (world - GetNode().Position());
    // Keeps the divisions below finite: a point level with the camera is treated as just in front
    // of it.
    if (std::abs(local.z) < 1e-6f) local.z = 1e-6f;
    float f = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
    float ndcX = (local.x * f / aspect) / local.z;
    float ndcY = (local.y * f) / local.z;
    // A point straight ahead at distance 5 on an 800 by 600 screen gives (400, 300, 5).
    return {(ndcX * 0.5f + 0.5f) * screenSize.x, (0.5f - ndcY * 0.5f) * screenSize.y, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen, Vector2 screenSize) const {
    float f = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
    float ndcX = screenSize.x > 0 ? screen.x / screenSize.x * 2.0f - 1.0f : 0.0f;
    float ndcY = screenSize.y > 0 ? 1.0f - screen.y / screenSize.y * 2.0f : 0.0f;
    Vector3 local{ndcX * screen.z * aspect / f, ndcY * screen.z / f, screen.z};
    return GetNode().Position() + GetNode().Rotation() * local;
}

}  // namespace platform
