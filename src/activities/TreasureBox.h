#pragma once

#include "platform/scene/Behaviour.h"

namespace game {

// A treasure box dropped by a cleared battle area. So far only its identity, which
// the hero hands to the treasure popup; falling, opening and rewards come with the
// treasure boxes.
class TreasureBox : public platform::Behaviour {};

}  // namespace game
