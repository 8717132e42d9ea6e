#pragma once

#include "platform/math/Vector2.h"

namespace platform {
class FrameStats;
}

namespace platform::sdl {

class FillRenderer;

// The last frames' times as bars across the top of the screen, newest on the
// right: simulation at the foot of each bar, drawing above it, with lines at the
// 8 ms goal and at one 60 Hz frame. A bar taller than the panel is cut and
// marked red.
class FrameGraph {
public:
    static constexpr float ScaleMs = 33.4f;  // the panel's height in milliseconds: two 60 Hz frames

    static void Add(const FrameStats& stats, FillRenderer& fill, Vector2 screenSize);
};

}  // namespace platform::sdl
