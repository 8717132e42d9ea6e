/*
 * Turns linear progress into eased progress: Evaluate pins both ends, then applies one closed
 * formula per curve. The Back curves and OutElastic leave [0, 1] on the way (OutBack peaks near
 * 1.1), so code that clamps the result would flatten them.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace platform {

namespace {
constexpr float Pi = 3.14159265358979f;
constexpr float Back = 1.70158f;

// Four parabolas of equal steepness, shifted and raised so that neighbours meet at 1. At t =
// 1/2.75 the first gives 1; the second, with t now -0.5/2.75, gives 0.25 + 0.75 = 1.
float Bounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
    if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    // OutElastic's formula comes to about 1.0005 at t = 1; the early return lands it exactly on 1.
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = t - 1.0f; return u * u * u + 1.0f; }
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : (t - 1.0f) * (2.0f * t - 2.0f) * (2.0f * t - 2.0f) + 1.0f;
        case Ease::InSine: return 1.0f - std::cos(t * Pi * 0.5f);
        case Ease::OutSine: return std::sin(t * Pi * 0.5f);
        case Ease::InOutSine: return -0.5f * (std::cos(Pi * t) - 1.0f);
        case Ease::InBack: return t * t * ((Back + 1.0f) * t - Back);
        case Ease::OutBack: { float u = t - 1.0f; return u * u * ((Back + 1.0f) * u + Back) + 1.0f; }
        case Ease::InOutBack: {
            float s = Back * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * Pi / 3.0f)) + 1.0f;
    }
    return t;
}

}  // namespace platform
