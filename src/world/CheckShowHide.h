#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

namespace game {

class LandControl;

// Switches one open land on and off by the hero's distance from this object, so
// only the lands around him are live. Sits on an object of its own that stays active.
class CheckShowHide : public platform::Behaviour {
public:
    float radiusCheck = 40.0f;   // world units
    std::string maskPlayer;      // not used
    LandControl* landControl = nullptr;

    bool Showing() const { return show; }
    void Update(float dt) override;

private:
    bool show = false;
};

}  // namespace game
