#pragma once

#include "platform/scene/Behaviour.h"

namespace game {

// Marks the locked look of a collection box (a species not owned), as opposed to a
// locked squad slot. It has no behaviour.
class LockCollection : public platform::Behaviour {
public:
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
