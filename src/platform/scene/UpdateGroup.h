#pragma once

namespace platform {

// Behaviours are updated group by group in this order every frame, so that, for
// example, the hero has moved before the pets decide where to walk and the HUD
// reads this frame's numbers. Within a group, in the order they were added.
enum class UpdateGroup {
    Player = 0,  // the hero's movement
    Combat,      // squad, pets, wild monsters, battle areas
    World,       // map objects, effects, everything else
    UI,          // screens, HUD, overlays
    Services,    // ads, analytics and other outside services
    Count
};

}  // namespace platform
