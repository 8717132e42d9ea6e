#pragma once

#include "platform/scene/Behaviour.h"

#include <functional>

namespace game {

// The taming marker over a beaten wild monster. So far only its heart's fill
// when the hero tames: `complete` runs when the fill is over, 2 s later; the
// marker's look and its arrival come with taming.
class TamePointer : public platform::Behaviour {
public:
    static constexpr float FillSeconds = 2.0f;  // fill 1 s, pop 0.2 s, shrink 0.3 s, rest 0.5 s

    void FillHeart(std::function<void()> complete);
};

}  // namespace game
