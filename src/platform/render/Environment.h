#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/scene/Behaviour.h"

namespace platform {

// The look of the world around a loaded scene: the sky (and the haze in the
// distance, which takes the sky's colour) and where the sun shines from. The
// renderer uses the first active one it finds over the camera's own background,
// so each loaded world brings its own sky and goes with it when unloaded.
class Environment : public Behaviour {
public:
    Color sky = Color::Rgb(0x8fd3ff);
    Vector3 lightDirection{-0.45f, 0.85f, -0.35f};  // towards the sun; normalised on use
};

}  // namespace platform
