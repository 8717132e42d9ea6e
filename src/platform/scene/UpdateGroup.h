#pragma once

namespace platform {

// Behaviours are updated group by group in this order every frame, so that, for
// example, the player's avatar has moved before its followers decide where to walk and
// the interface reads this frame's numbers. Within a group, in the order they were added.
enum class UpdateGroup {
    Player = 0,  // the player's own avatar
    Combat,      // fighting characters and their encounters
    World,       // world objects, effects, everything else
    UI,          // screens and overlays
    Services,    // ads, analytics and other outside services
    Count
};

}  // namespace platform
