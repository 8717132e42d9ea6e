#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

// A collider or a body reduced to what the overlap and ray tests need, in world space.
struct WorldShape {
    enum class Kind { Point, Sphere, Box } kind = Kind::Point;
    Vector3 center;
    float radius = 0.0f;
    Vector3 half;          // box half extents along its axes
    Quaternion rotation;   // box
    Quaternion inverse;    // box: rotation.Inverse(), for taking points into its frame
    float bound = 0.0f;    // the radius of a sphere about the centre holding all of it
};

}  // namespace platform
