/*
 * Eases a value towards a target over successive steps, the caller keeping the velocity between
 * calls. The angle version only moves the target, then runs the plain one.
 */
#include "platform/math/Mathf.h"

namespace platform {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float step) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * step;
    // Approximates exp(-x) without calling it; a zero step gives 1.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float delta = current - target;
    float k = (velocity + omega * delta) * step;
    velocity = (velocity - omega * k) * e;
    float result = target + (delta + k) * e;
    // Passing beyond the target means the spring overshot: stop exactly on it.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float step) {
    // From 350 to 10 the target becomes 370, so results may pass 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, step);
}

}  // namespace platform
