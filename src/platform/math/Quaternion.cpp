#include "platform/math/Quaternion.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace platform {

Quaternion Quaternion::Euler(float pitchX, float yawY, float rollZ) {
    // A turn about one axis alone, as everything turning on the ground (and every
    // widget turning on the screen) asks for: the other two factors are exactly the identity.
    if (pitchX == 0.0f && rollZ == 0.0f) return AngleAxis(yawY, Vector3::Up());
    if (pitchX == 0.0f && yawY == 0.0f) return AngleAxis(rollZ, Vector3::Forward());
    if (yawY == 0.0f && rollZ == 0.0f) return AngleAxis(pitchX, Vector3::Right());
    Quaternion qx = AngleAxis(pitchX, Vector3::Right());
    Quaternion qy = AngleAxis(yawY, Vector3::Up());
    Quaternion qz = AngleAxis(rollZ, Vector3::Forward());
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    if (forward.y == 0.0f && up == Vector3::Up()) {
        // Level, as everything turning on the ground looks: a turn about the
        // vertical alone, the same quaternion as the frame below gives (the same
        // branch, so the same sign) for two roots instead of four.
        const float length = std::sqrt(forward.x * forward.x + forward.z * forward.z);
        if (length == 0.0f) return Identity();
        const float x = forward.x / length, z = forward.z / length;
        if (z > -0.5f) {
            const float w = std::sqrt((1.0f + z) * 0.5f);
            return {0.0f, x / (2.0f * w), 0.0f, w};
        }
        const float y = std::sqrt((1.0f - z) * 0.5f);
        return {0.0f, y, 0.0f, x / (2.0f * y)};
    }
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0.0f) {
        // Looking straight along `up`: any right vector perpendicular to it will do.
        r = Vector3::Cross(std::abs(f.y) < 0.99f ? Vector3::Up() : Vector3::Right(), f).Normalized();
    }
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {  // take the short way round
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    if (cosTheta > 0.9995f) {
        Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        return q.Normalized();
    }
    float theta = std::acos(cosTheta);
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::min(std::abs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    // Inverse of yaw * pitch * roll.
    float sinPitch = 2.0f * (q.w * q.x - q.y * q.z);
    float pitch;
    float yaw;
    float roll;
    if (std::abs(sinPitch) >= 0.9999f) {
        pitch = std::copysign(90.0f, sinPitch);
        yaw = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) *
              Mathf::Rad2Deg;
        roll = 0.0f;
    } else {
        pitch = std::asin(sinPitch) * Mathf::Rad2Deg;
        yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) *
              Mathf::Rad2Deg;
        roll = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) *
               Mathf::Rad2Deg;
    }
    return {Mathf::Repeat(pitch, 360.0f), Mathf::Repeat(yaw, 360.0f), Mathf::Repeat(roll, 360.0f)};
}

}  // namespace platform
