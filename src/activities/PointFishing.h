#pragma once

#include "platform/scene/Behaviour.h"

namespace game {

class LandControl;

// A fishing point at a land's water edge, with its trigger volume. So far only the
// land it belongs to and the HUD's call; fishing comes with the fishing screen.
class PointFishing : public platform::Behaviour {
public:
    LandControl* landOwen = nullptr;

    // The HUD's fishing button was pressed here.
    void StartFishing() {}
};

}  // namespace game
