/*
 * Works out a model's box in local space by merging the boxes of its parts, and places the top of
 * that box in the world. Nothing is cached, so each call walks the parts again.
 */
#include "platform/render/Model.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Half extents of a part's box after its rotation (conservative for rotated parts).
Vector3 HalfExtents(const ModelPart& part) {
    Vector3 h = part.size * 0.5f;
    if (part.rotation == Vector3{}) return h;
    Quaternion q = Quaternion::Euler(part.rotation);
    // Each half axis is turned on its own, and the absolute components add up to the reach. A 2 by
    // 1 by 1 box turned 90 degrees about y gets half extents (0.5, 0.5, 1).
    Vector3 ax = q * Vector3{h.x, 0, 0}, ay = q * Vector3{0, h.y, 0}, az = q * Vector3{0, 0, h.z};
    return {std::abs(ax.x) + std::abs(ay.x) + std::abs(az.x), std::abs(ax.y) + std::abs(ay.y) + std::abs(az.y),
            std::abs(ax.z) + std::abs(ay.z) + std::abs(az.z)};
}
}  // namespace

Vector3 Model::BoundsMin() const {
    // Without this, an empty model would return the huge starting value.
    if (parts.empty()) return {};
    Vector3 m{1e9f, 1e9f, 1e9f};
    for (const auto& part : parts) {
        Vector3 lo = part.position - HalfExtents(part);
        m = {std::min(m.x, lo.x), std::min(m.y, lo.y), std::min(m.z, lo.z)};
    }
    return m;
}

Vector3 Model::BoundsMax() const {
    if (parts.empty()) return {};
    Vector3 m{-1e9f, -1e9f, -1e9f};
    for (const auto& part : parts) {
        Vector3 hi = part.position + HalfExtents(part);
        m = {std::max(m.x, hi.x), std::max(m.y, hi.y), std::max(m.z, hi.z)};
    }
    return m;
}

Vector3 Model::TopCentre() const {
    Vector3 lo = BoundsMin(), hi = BoundsMax();
    return GetNode().TransformPoint({(lo.x + hi.x) * 0.5f, hi.y, (lo.z + hi.z) * 0.5f});
}

}  // namespace platform
