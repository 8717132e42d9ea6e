#pragma once

#include "platform/routine/Routine.h"
#include "platform/tween/Tween.h"
#include "ui/ControlUI.h"

#include <functional>

namespace platform {
class Node;
class Scene;
namespace ui {
class CanvasGroup;
}
}  // namespace platform

namespace game {

// The black fade around a map load. The overlay (imgDark, a canvas group over a
// full-screen black image) is a child that is shown and hidden; this component's
// own node stays active so its fade routine survives the overlay going off.
class UILoadScene : public ControlUI {
public:
    static constexpr float FadeInTime = 0.3f;   // seconds to black
    static constexpr float FadeOutTime = 0.5f;  // seconds back from black

    UILoadScene() { menuUI = MenuUI::LoadScene; }

    platform::ui::CanvasGroup* imgDark = nullptr;  // its alpha is the fade: 0 clear … 1 black

    // Builds the overlay under `parent`, hidden.
    static UILoadScene& Create(platform::Scene& scene, platform::Node* parent);

    void ActiveShow(bool value) override;
    bool Showing() const override;
    float Alpha() const;
    // Goes black at once, waits for the routine `c` (a frame when there is none)
    // and for the fade to black to have run its full time, calls onDark while
    // black, fades back in and calls complete. Each may be empty.
    void OnShow(platform::RoutineHandle c, std::function<void()> onDark, std::function<void()> complete);

private:
    platform::Routine IeShow(platform::RoutineHandle c, std::function<void()> onDark, std::function<void()> complete);
    platform::TweenHandle Fade(float to, float duration);
};

}  // namespace game
