#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform::sdl {

// Column-major 4×4 matrix, as GL takes it. Left-handed like the scene: +z forward.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Translate(Vector3 t) {
        Mat4 r;
        r.m[12] = t.x;
        r.m[13] = t.y;
        r.m[14] = t.z;
        return r;
    }
    static Mat4 Scale(Vector3 s) {
        Mat4 r;
        r.m[0] = s.x;
        r.m[5] = s.y;
        r.m[10] = s.z;
        return r;
    }
    static Mat4 Rotate(Quaternion q) {
        Vector3 x = q * Vector3{1, 0, 0}, y = q * Vector3{0, 1, 0}, z = q * Vector3{0, 0, 1};
        Mat4 r;
        r.m[0] = x.x; r.m[1] = x.y; r.m[2] = x.z;
        r.m[4] = y.x; r.m[5] = y.y; r.m[6] = y.z;
        r.m[8] = z.x; r.m[9] = z.y; r.m[10] = z.z;
        return r;
    }
    // Translation × rotation × scale in one go.
    static Mat4 Trs(Vector3 t, Quaternion q, Vector3 s) {
        Vector3 x = q * Vector3{s.x, 0, 0}, y = q * Vector3{0, s.y, 0}, z = q * Vector3{0, 0, s.z};
        Mat4 r;
        r.m[0] = x.x; r.m[1] = x.y; r.m[2] = x.z;
        r.m[4] = y.x; r.m[5] = y.y; r.m[6] = y.z;
        r.m[8] = z.x; r.m[9] = z.y; r.m[10] = z.z;
        r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z;
        return r;
    }
    // Camera at `eye` turned by `rotation`: world to view space (+z into the screen).
    static Mat4 View(Vector3 eye, Quaternion rotation) {
        Mat4 inv = Rotate(rotation.Inverse());
        Vector3 t = rotation.Inverse() * (-eye);
        inv.m[12] = t.x;
        inv.m[13] = t.y;
        inv.m[14] = t.z;
        return inv;
    }
    // Vertical field of view in degrees; view-space z in [near, far] maps to [-1, 1].
    static Mat4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);

    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * o.m[c * 4 + k];
                r.m[c * 4 + row] = s;
            }
        return r;
    }
};

}  // namespace platform::sdl
