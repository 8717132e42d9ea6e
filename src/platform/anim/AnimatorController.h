#pragma once

#include <string>
#include <vector>

namespace platform {

// A timed event inside a state: the attack's hit moment, a footstep.
struct AnimEvent {
    float time = 0.0f;  // seconds from the state's start
    std::string name;
};

struct AnimState {
    std::string name;       // "Idle", "Run", "Attack", "Die", ...
    float length = 1.0f;    // seconds
    bool loop = true;
    std::string exitTo;     // a non-looping state moves here when it ends ("" stays)
    std::vector<AnimEvent> events;
};

// A change of state when a parameter condition holds. `from` "Any" matches every
// state (but the target itself).
struct AnimTransition {
    enum class Condition { Trigger, BoolTrue, BoolFalse, FloatGreater, FloatLess } condition = Condition::Trigger;
    std::string from = "Any";
    std::string to;
    std::string parameter;
    float threshold = 0.0f;
};

// The states and transitions of one kind of animated thing; shared by every
// animator that uses it (the "controller set" of a kind of creature or of the player's avatar).
// An animator works out the states and parameters its transitions name when it is
// given the set (SetController), so a set is filled before it is handed out.
struct AnimatorController {
    std::string name;
    std::string defaultState = "Idle";
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;

    const AnimState* FindState(const std::string& stateName) const;
};

}  // namespace platform
