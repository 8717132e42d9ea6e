#include "platform/time/FrameStats.h"

#include <cstdio>

namespace platform {

void FrameStats::AddStep(double simulationMs) { simulation.Add(simulationMs); }

void FrameStats::AddDrawn(double simulationMs, double renderMs) {
    render.Add(renderMs);
    // A drawn frame with no step before it shows the same world again: it says
    // nothing about how long a frame of play takes.
    if (simulationMs > 0.0) both.Add(simulationMs + renderMs);
    recent[recentNext] = {static_cast<float>(simulationMs), static_cast<float>(renderMs)};
    recentNext = (recentNext + 1) % Recent;
    if (recentCount < Recent) ++recentCount;
}

const FrameStats::Frame& FrameStats::RecentFrame(size_t i) const {
    return recent[(recentNext + Recent - 1 - i % Recent) % Recent];
}

std::string FrameStats::Report() const {
    std::string out = "frame times (ms)              frames      p50      p99      max\n";
    auto row = [&out](const char* name, const FrameTimes& t) {
        char line[128];
        std::snprintf(line, sizeof line, "  %-26s %8zu %8.2f %8.2f %8.2f\n", name, t.Count(), t.Percentile(0.5),
                      t.Percentile(0.99), t.Max());
        out += line;
    };
    row("simulation (per step)", simulation);
    row("render (per drawn frame)", render);
    row("simulation + render", both);
    return out;
}

}  // namespace platform
