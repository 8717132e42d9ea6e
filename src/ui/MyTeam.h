#pragma once

#include "platform/scene/Behaviour.h"

#include <vector>

namespace platform::ui {
class RectTransform;
}

namespace game {

class BoxTeam;

// The squad panel of the inventory screen: one box per squad slot.
class MyTeam : public platform::Behaviour {
public:
    static constexpr float SlideOffset = 900.0f;  // canvas units above its place
    static constexpr float SlideSeconds = 0.3f;

    int highestLevel = 0;             // the best pet's stored level at the last refresh
    std::vector<BoxTeam*> boxTeams;   // element i shows squad slot i
    platform::ui::RectTransform* rect = nullptr;

    void UpdateTeam();
    void Active(bool value);
    // Slides the panel away above; it stays switched on.
    void Hide();

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
