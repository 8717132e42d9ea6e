#pragma once

#include "platform/routine/Routine.h"
#include "ui/ControlUI.h"

#include <functional>

namespace platform {
class Node;
class Scene;
namespace ui {
class Slider;
}
}  // namespace platform

namespace game {

// The loading screen the game opens on. Its bar fills over five seconds while the
// map loads behind it; then it hands over to the play screen and the first
// tutorial step. It stays up, bar full, until that hand-over.
class UILoading : public ControlUI {
public:
    static constexpr float LoadTime = 5.0f;  // seconds the bar takes

    UILoading() { menuUI = MenuUI::Loading; }

    platform::ui::Slider* slider = nullptr;  // the bar; its range clamps what is added
    float time = 0.0f;                       // seconds of loading so far

    // The app-open ad's turn at the hand-over: when set and it returns true, an ad
    // was shown and its dismissal (or failure to show) calls HandOver instead.
    std::function<bool()> showAppOpen;

    // Builds the screen's widgets under `parent`, on show.
    static UILoading& Create(platform::Scene& scene, platform::Node* parent);

    // Starts the loading routine again; `time` carries on from where it is.
    void MoveImageAnim();
    // The play screen, the first tutorial step, and the tutorial allowed from now on.
    void HandOver();

    void Start() override;

private:
    platform::Routine IeLoading();
    platform::RoutineHandle loading;
};

}  // namespace game
