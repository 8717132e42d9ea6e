#pragma once

#include "platform/scene/Behaviour.h"

namespace platform::ui {

// Clips the widgets below it to its own rectangle (its screen bounding box): the
// viewport of a scrolling list. Pointers outside the mask do not reach them either.
class RectMask : public Behaviour {
public:
    UpdateGroup Group() const override { return UpdateGroup::UI; }
};

}  // namespace platform::ui
