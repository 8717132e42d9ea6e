#pragma once

#include "platform/math/Vector3.h"

namespace game {

class UtilsClass {
public:
    // The direction's angle in the x/y plane, in degrees in [0, 360): +x is 0, +y 90.
    // z only takes part in the normalisation. Used on screen-space directions.
    static float GetAngleFromVectorFloat(platform::Vector3 dir);
};

}  // namespace game
