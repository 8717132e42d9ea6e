#pragma once

#include "platform/scene/Behaviour.h"

namespace game {

// Shrinks an interface element on screens narrower in proportion than the base,
// so it keeps its share of the width; it never grows it. It acts once, when it
// starts.
class ScaleUI : public platform::Behaviour {
public:
    float baseWidth = 720.0f;
    float baseHeight = 1280.0f;
    float ratio = 0.0f;  // the last factor applied

    void Start() override;
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
