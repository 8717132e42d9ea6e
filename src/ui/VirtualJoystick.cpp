/*
 * Reads the movement axes from the scene's input, giving zero while switched off or without an
 * input.
 */
#include "ui/VirtualJoystick.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace game {

platform::Vector2 VirtualJoystick::Axes() const {
    if (!IsActiveAndEnabled()) return {};
    auto* input = GetScene().GetFacility<platform::Input>();
    return input != nullptr ? input->Axes() : platform::Vector2{};
}

}  // namespace game
