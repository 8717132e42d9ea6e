#pragma once

#include <cstdint>

namespace game {

// The state of a battle area's group.
enum class StatusBattle : int32_t {
    None = 0,           // nothing spawned yet (a fishing area before its first fishing)
    Clear = 1,          // beaten; waiting for the next group
    MonsterNormal = 2,  // a normal group is present
    MonsterRare = 3,    // one rare monster is present
};

}  // namespace game
