#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Node.h"

namespace game {

// An overlay on the tutorial layer; showing it switches its object on.
class Tutorial : public platform::Behaviour {
public:
    virtual void ShowTutorial(bool value) { GetNode().SetActive(value); }
};

}  // namespace game
