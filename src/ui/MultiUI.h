#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"

#include <cstdint>

namespace platform::ui {
class Canvas;
}

namespace game {

// Picks how a screen canvas follows the phone's shape: a screen wider in
// proportion than the base scales by height, a tall one mostly by width. It acts
// once, when it starts.
class MultiUI : public platform::Behaviour {
public:
    enum class ScreenType : int32_t { Portrait = 0, Landscape = 1 };

    float baseWidth = 1280.0f;
    float baseHeight = 720.0f;
    float ratio = 0.0f;                          // the last weight worked out
    platform::ui::Canvas* scaler = nullptr;      // the canvas whose match weight it sets
    ScreenType type = ScreenType::Portrait;      // kept for the editor; the rule does not read it

    // (width ÷ baseWidth) ÷ (height ÷ baseHeight), at most 1.
    static float Ratio(platform::Vector2 screen, float baseWidth, float baseHeight);

    void Start() override;
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
