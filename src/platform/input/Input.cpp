#include "platform/input/Input.h"

#include <algorithm>

namespace platform {

void Input::SetAxes(Vector2 value) {
    // Diagonal keys give (1, 1); keep the joystick's unit circle.
    float length = value.Magnitude();
    if (length > 1.0f) value = value / length;
    axes = {std::clamp(value.x, -1.0f, 1.0f), std::clamp(value.y, -1.0f, 1.0f)};
}

}  // namespace platform
