#include "ui/MultiUI.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace game {

float MultiUI::Ratio(platform::Vector2 screen, float baseWidth, float baseHeight) {
    // A degenerate screen or base would give no number at all; full weight on the
    // height is the harmless answer.
    if (screen.x <= 0.0f || screen.y <= 0.0f || baseWidth <= 0.0f || baseHeight <= 0.0f) return 1.0f;
    const float r = (screen.x / baseWidth) / (screen.y / baseHeight);
    return std::min(r, 1.0f);
}

void MultiUI::Start() {
    auto* input = GetScene().GetFacility<platform::Input>();
    if (input == nullptr) return;
    ratio = Ratio(input->ScreenSize(), baseWidth, baseHeight);
    if (scaler != nullptr) scaler->matchWidthOrHeight = ratio;
}

}  // namespace game
