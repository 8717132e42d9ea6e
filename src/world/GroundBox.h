#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/scene/Behaviour.h"

#include <string>

namespace game {

// A block of a land's ground: a solid box on the "Ground" layer (what the hero's
// ground probe hits), drawn as earth with a grass top, whose top face is walkable
// for the navigation mesh built when its map loads.
class GroundBox : public platform::Behaviour {
public:
    static inline const std::string Layer = "Ground";

    platform::Vector3 size{1, 1, 1};  // full extents, world units

    // The box at the node's position with the given size and colours.
    static GroundBox& Add(platform::Node& node, platform::Vector3 size, platform::Color top, platform::Color side);
};

}  // namespace game
