#pragma once

#include "platform/scene/Scene.h"
#include "platform/services/AdMediation.h"

namespace platform::services {

// The standard banner as our own strip across the bottom (or top) of the screen,
// drawn with the interface widgets. Screens that must stay clear of it keep
// `Height` canvas units free at that edge (the height of a standard phone banner
// on the 1080-unit-wide reference canvas).
class BannerStrip {
public:
    static constexpr float Height = 150.0f;  // canvas units
    static constexpr int SortOrder = 900;    // over the screens, under full-screen ads

    void Show(Scene& scene, BannerPosition position);
    void Destroy();
    bool Showing() const { return static_cast<bool>(root); }

private:
    NodeRef root;
};

}  // namespace platform::services
