/*
 * Builds the projection matrix for a view looking along +z.
 */
#include "platform/sdl/Mat4.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace platform::sdl {

Mat4 Mat4::Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    Mat4 r;
    for (float& v : r.m) v = 0;
    r.m[0] = f / aspect;
    r.m[5] = f;
    r.m[10] = (farPlane + nearPlane) / (farPlane - nearPlane);
    // Copies view z into w for the perspective divide. With near 1 and far 3, z = 3 gives (2 * 3 -
    // 3) / 3 = 1.
    r.m[11] = 1.0f;
    r.m[14] = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    return r;
}

}  // namespace platform::sdl
