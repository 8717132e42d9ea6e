/*
 * Measures a direction's angle with atan2 and lifts negative results by a full turn: (0, -1) gives
 * -90, then 270.
 */
#include "core/UtilsClass.h"

#include <cmath>

namespace game {

float UtilsClass::GetAngleFromVectorFloat(platform::Vector3 dir) {
    dir = dir.Normalized();
    float n = std::atan2(dir.y, dir.x) * 57.29578f;
    if (n < 0.0f) n += 360.0f;
    return n;
}

}  // namespace game
