#pragma once

#include "platform/render/ModelPart.h"
#include "platform/scene/Behaviour.h"

namespace platform {

// Draws a set of primitives at its node. The renderer reads it; game code only
// fills it (built from content looks) and may tint or hide it.
class Model : public Behaviour {
public:
    ModelParts parts;
    Color tint{1, 1, 1, 1};  // multiplies every part's colour (hit flashes, fades)
    bool visible = true;
    bool castShadow = true;

    // Local-space bounds of all parts (their boxes, unrotated parts exactly).
    Vector3 BoundsMin() const;
    Vector3 BoundsMax() const;
    // The world position of the top centre of the bounds: where an overhead display sits.
    Vector3 TopCentre() const;
};

}  // namespace platform
