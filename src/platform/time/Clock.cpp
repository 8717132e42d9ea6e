/*
 * Computes each frame's game time step and splits real time into fixed steps, keeping the
 * remainder between calls.
 */
#include "platform/time/Clock.h"

#include <algorithm>

namespace platform {

float Clock::Advance(float dt) {
    ++frameCount;
    unscaledDeltaTime = dt;
    deltaTime = paused ? 0.0f : dt * timeScale;
    time += deltaTime;
    return deltaTime;
}

int FixedStepDriver::Accumulate(float realSeconds) {
    accumulator += std::max(0.0f, realSeconds);
    // With a step of 0.02, 0.05 seconds give 2 steps and carry 0.01.
    int steps = static_cast<int>(accumulator / step);
    if (steps > maxSteps) {
        steps = maxSteps;
        accumulator = 0.0f;  // drop the backlog rather than run ever more steps
        return steps;
    }
    accumulator -= static_cast<float>(steps) * step;
    return steps;
}

}  // namespace platform
