#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"

namespace game {

// The HUD's joystick object as the hero reads it: the movement axes (keys, gamepad
// and the on-screen stick, which the backend folds into the input's axes) while
// its object is active. The game state switches the object off while a screen has
// the player's attention, and then the hero reads no input at all.
class VirtualJoystick : public platform::Behaviour {
public:
    float Horizontal() const { return Axes().x; }
    float Vertical() const { return Axes().y; }
    platform::Vector2 Axes() const;

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
