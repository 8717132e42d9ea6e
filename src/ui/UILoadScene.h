#pragma once

#include "platform/routine/Routine.h"
#include "ui/ControlUI.h"

#include <functional>

namespace platform {
class Node;
}

namespace game {

// The black fade around a map load. The overlay (imgDark) is a child that is shown
// and hidden; this component's own node stays active so its fade routine survives.
class UILoadScene : public ControlUI {
public:
    UILoadScene() { menuUI = MenuUI::LoadScene; }

    platform::Node* imgDark = nullptr;  // the full-screen black image
    float alpha = 0.0f;                  // its opacity, 0 clear … 1 black

    void ActiveShow(bool value) override;
    bool Showing() const override;
    // Fades to black, waits for the routine `c` (a frame when there is none), calls
    // onDark while black, fades back in and calls complete. Each may be empty.
    void OnShow(platform::RoutineHandle c, std::function<void()> onDark, std::function<void()> complete);


private:
    platform::Routine IeShow(platform::RoutineHandle c, std::function<void()> onDark, std::function<void()> complete);
    platform::RoutineHandle running;
};

}  // namespace game
