#include "platform/render/Camera.h"

#include "platform/math/Mathf.h"
#include "platform/scene/Node.h"

#include <cmath>

namespace platform {

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2 screenSize) const {
    Vector3 local = GetNode().Rotation().Inverse() * (world - GetNode().Position());
    if (std::abs(local.z) < 1e-6f) local.z = 1e-6f;
    float f = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
    float ndcX = (local.x * f / aspect) / local.z;
    float ndcY = (local.y * f) / local.z;
    return {(ndcX * 0.5f + 0.5f) * screenSize.x, (0.5f - ndcY * 0.5f) * screenSize.y, local.z};
}

}  // namespace platform
