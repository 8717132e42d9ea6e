#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

// Plays the states of a controller by its float, bool and trigger parameters and
// reports each state's timed events as they pass.
//
// Each advance first takes at most one transition (the first listed whose
// condition holds), then lets time pass in the state: every event fires once per
// pass of the state at its time (an event at 0 as the state starts, one past the
// length at the end), a looping state starts over, and a non-looping one moves to
// its exit state (carrying the time left over) or holds its last moment.
//
// A trigger stays set until a transition consumes it or ResetTrigger clears it,
// so a trigger set while no transition can take it (say, "attack" while already
// attacking) fires as soon as one can.
class Animator : public Behaviour {
public:
    // Swaps the controller set and restarts at its default state. Float and bool
    // values are kept (the sets of one character share their names); triggers
    // are cleared, since they were meant for the old set's states.
    void SetController(const AnimatorController* value);
    const AnimatorController* Controller() const { return controller; }

    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;   // 0 when never set
    bool GetBool(const std::string& name) const;     // false when never set
    bool GetTrigger(const std::string& name) const;  // set and not yet consumed

    // Jumps straight into a state, from its start (also when it is the current one).
    void Play(const std::string& stateName);
    const std::string& CurrentState() const { return current; }
    float StateTime() const { return stateTime; }  // seconds in the current state
    float speed = 1.0f;                            // playback rate; 0 holds, below 0 counts as 0

    // Called for every event passed (the event's name and the state it belongs to).
    // It may change this animator (play another state, swap the set); the rest of
    // the old state's time is then dropped.
    std::function<void(const std::string& event, const std::string& state)> onEvent;

    UpdateGroup Group() const override { return UpdateGroup::World; }
    void Update(float dt) override;
    // Advances time by dt × speed: transitions, state ends and events. Update calls it.
    void Advance(float dt);

private:
    void Enter(const std::string& stateName);
    void TakeTransition();
    // Fires the events in (from, to] (or [from, to] just after entering); false
    // when a callback moved the animator to another state.
    bool FireEvents(const AnimState& state, float from, float to);

    const AnimatorController* controller = nullptr;
    std::map<std::string, float> floats;
    std::map<std::string, bool> bools;
    std::map<std::string, bool> triggers;
    std::string current;
    float stateTime = 0.0f;
    bool fresh = false;           // the current state has just started; its time-0 events are due
    unsigned generation = 0;      // counts state entries, to notice changes made by callbacks
    // FireEvents' working lists, kept for their capacity.
    bool firing = false;
    std::vector<const AnimEvent*> dueEvents;
    std::vector<std::string> dueNames;
    std::string dueState;
};

}  // namespace platform
