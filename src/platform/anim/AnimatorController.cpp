/*
 * Scans the states in order for an exact name match.
 */
#include "platform/anim/AnimatorController.h"

namespace platform {

const AnimState* AnimatorController::FindState(const std::string& stateName) const {
    for (const auto& state : states) {
        // Must point into `states` itself: Animator::StateIndex subtracts data() to get an index.
        if (state.name == stateName) return &state;
    }
    return nullptr;
}

}  // namespace platform
