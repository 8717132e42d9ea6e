#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

float Canvas::ScaleFor(Vector2 screenSize, Vector2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
    float t = std::clamp(match, 0.0f, 1.0f);
    // Blending in log space keeps a half-and-half match fair to both axes: a screen
    // twice as wide and half as tall comes out at scale 1.
    float logWidth = std::log2(screenSize.x / reference.x);
    float logHeight = std::log2(screenSize.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float Canvas::WorkOutScale(Vector2 screenSize) const {
    if (mode == CanvasMode::World) {
        scale = ScaleFor(screenSize, {1080.0f, 1920.0f}, 0.0f) * worldScale;
    } else {
        scale = ScaleFor(screenSize, referenceResolution, matchWidthOrHeight);
    }
    scaleKey = {mode, screenSize, referenceResolution, matchWidthOrHeight, worldScale};
    scaleKnown = true;
    return scale;
}

Vector2 Canvas::CanvasSize(Vector2 screenSize) const {
    float s = ScaleFactor(screenSize);
    return {screenSize.x / s, screenSize.y / s};
}

}  // namespace platform::ui
