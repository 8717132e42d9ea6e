#pragma once

namespace platform {

// Game time. Advanced only by the frame driver; paused frames add no game time,
// so every timer and routine that reads it stops while the game is paused.
class Clock {
public:
    // Starts a frame of `dt` seconds of real time; returns the game time step
    // (dt scaled, or 0 while paused).
    float Advance(float dt);

    float Time() const { return static_cast<float>(time); }  // game seconds since start
    double PreciseTime() const { return time; }
    float DeltaTime() const { return deltaTime; }       // game seconds of this frame
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    long FrameCount() const { return frameCount; }

    void SetPaused(bool value) { paused = value; }
    bool Paused() const { return paused; }
    void SetTimeScale(float value) { timeScale = value < 0.0f ? 0.0f : value; }
    float TimeScale() const { return timeScale; }

private:
    double time = 0.0;  // double so a long session does not lose frame precision
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    long frameCount = 0;
    bool paused = false;
};

// Turns real elapsed time into whole fixed steps, carrying the remainder, with a
// cap so a long stall (a debugger, a dragged window) does not spiral.
class FixedStepDriver {
public:
    explicit FixedStepDriver(float step = 1.0f / 60.0f, int maxStepsPerCall = 8)
        : step(step), maxSteps(maxStepsPerCall) {}

    // Adds `realSeconds` and returns how many steps to run now.
    int Accumulate(float realSeconds);
    float Step() const { return step; }
    // How far into the next step we are, in [0, 1): for render interpolation.
    float Alpha() const { return accumulator / step; }

private:
    float step;
    int maxSteps;
    float accumulator = 0.0f;
};

}  // namespace platform
