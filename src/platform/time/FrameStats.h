#pragma once

#include "platform/time/FrameTimes.h"

#include <array>
#include <cstddef>
#include <string>

namespace platform {

// The cost of a run's frames, split where a frame spends its time: simulation
// (each fixed step), drawing (each drawn frame) and the two together (each drawn
// frame after at least one step). Keeps the spread of the whole run for a report
// at exit and the last frames in order for an on-screen graph. Milliseconds.
class FrameStats {
public:
    static constexpr size_t Recent = 240;  // frames the graph shows

    struct Frame {
        float simulation = 0;  // the steps run before this drawn frame, together
        float render = 0;
    };

    void AddStep(double simulationMs);
    // A drawn frame: `simulationMs` is the steps run since the last one (0 for none).
    void AddDrawn(double simulationMs, double renderMs);

    const FrameTimes& Simulation() const { return simulation; }
    const FrameTimes& Render() const { return render; }
    const FrameTimes& Both() const { return both; }
    // The i-th most recent drawn frame, 0 the newest; i < RecentCount().
    const Frame& RecentFrame(size_t i) const;
    size_t RecentCount() const { return recentCount; }

    // Lines of p50 / p99 / max per row, for a terminal.
    std::string Report() const;

private:
    FrameTimes simulation, render, both;
    std::array<Frame, Recent> recent{};
    size_t recentNext = 0, recentCount = 0;
};

}  // namespace platform
