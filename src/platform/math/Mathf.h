#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

// Scalar helpers in the conventions of the game's designer data (degrees, seconds).
struct Mathf {
    static constexpr float Pi = 3.14159265358979f;
    static constexpr float Deg2Rad = Pi / 180.0f;
    static constexpr float Rad2Deg = 57.29578f;

    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float InverseLerp(float a, float b, float v) {
        return a == b ? 0.0f : Clamp01((v - a) / (b - a));
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::abs(target - current) <= maxDelta) return target;
        return current + std::copysign(maxDelta, target - current);
    }
    // v wrapped into [0, length).
    static float Repeat(float v, float length) {
        return Clamp(v - std::floor(v / length) * length, 0.0f, length);
    }
    // The signed angle from `current` to `target` in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        return MoveTowards(current, current + DeltaAngle(current, target), maxDelta);
    }

    // Critically damped smoothing of `current` towards `target` (a spring that never
    // overshoots). `velocity` is the caller's state between steps; smoothTime is in
    // seconds (at least 0.0001), step is the frame time.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float step);
    // The same for an angle in degrees: the target is first brought to within half a
    // turn of `current`, so the smoother takes the short way round.
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float step);
};

}  // namespace platform
