#pragma once

#include "platform/scene/Behaviour.h"

namespace game {

// Fits a rectangle of the interface to the part of the screen that notches,
// rounded corners and system bars leave free. It acts once, when it starts.
class SafeAreaFitter : public platform::Behaviour {
public:
    void Start() override;
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
