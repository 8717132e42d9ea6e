/*
 * Draws recent frame times as stacked bars by queuing rectangles on a FillRenderer; the caller
 * flushes them. Later rectangles cover earlier ones, so the backdrop goes first and the guide
 * lines last.
 */
#include "platform/sdl/FrameGraph.h"

#include "platform/sdl/FillRenderer.h"
#include "platform/time/FrameStats.h"

#include <algorithm>

namespace platform::sdl {

void FrameGraph::Add(const FrameStats& stats, FillRenderer& fill, Vector2 screenSize) {
    const float width = screenSize.x, height = std::max(48.0f, screenSize.y * 0.12f);
    // On a screen 1080 high the panel is 129.6 pixels, about 3.9 per millisecond, which puts the 8
    // ms line some 31 pixels above its foot.
    const float perMs = height / ScaleMs;
    fill.Rect(0, 0, width, height, Color{0.05f, 0.05f, 0.08f, 0.6f});

    const float bar = width / static_cast<float>(FrameStats::Recent);
    const float gap = bar > 3.0f ? 1.0f : 0.0f;
    for (size_t i = 0; i < stats.RecentCount(); ++i) {
        const FrameStats::Frame& f = stats.RecentFrame(i);
        const float x = width - static_cast<float>(i + 1) * bar;
        const float simulation = std::min(f.simulation * perMs, height);
        // Rendering gets only the height simulation left over, so the stack never leaves the
        // panel.
        const float render = std::min(f.render * perMs, height - simulation);
        fill.Rect(x, height - simulation, bar - gap, simulation, Color{1.0f, 0.62f, 0.2f, 0.95f});
        fill.Rect(x, height - simulation - render, bar - gap, render, Color{0.35f, 0.7f, 1.0f, 0.95f});
        if ((f.simulation + f.render) * perMs > height) fill.Rect(x, 0, bar - gap, 3, Color{1.0f, 0.2f, 0.2f, 1});
    }
    const float line = std::max(1.0f, screenSize.y / 480.0f);
    fill.Rect(0, height - 8.0f * perMs, width, line, Color{0.4f, 1.0f, 0.45f, 0.9f});
    fill.Rect(0, height - 16.7f * perMs, width, line, Color{1.0f, 0.9f, 0.3f, 0.9f});
}

}  // namespace platform::sdl
