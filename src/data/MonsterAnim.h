#pragma once

#include <vector>

namespace game {

// The timings of one stage's animation set that gameplay depends on.
struct MonsterAnim {
    float attackLength = 0.8f;          // seconds the "Attack" state plays
    std::vector<float> hitTimes{0.35f};  // seconds into "Attack" at which DealDamage runs;
                                         // two for a double-attack stage
};

}  // namespace game
