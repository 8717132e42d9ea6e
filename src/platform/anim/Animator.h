#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/NameTable.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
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

    // The same by the parameter's number, which a caller that sets a parameter
    // every frame keeps: it is one name for every animator, for the whole run.
    static NameId Parameter(std::string_view name) { return NameTable::Intern(name); }
    void SetFloat(NameId parameter, float value) { Store(floats, parameter, value); }
    void SetBool(NameId parameter, bool value) { Store(bools, parameter, value); }
    void SetTrigger(NameId parameter) {
        if (GetTrigger(parameter)) return;
        triggers.push_back(parameter);
        ++parameterChanges;
    }
    void ResetTrigger(NameId parameter) {
        if (std::erase(triggers, parameter) != 0) ++parameterChanges;
    }
    float GetFloat(NameId parameter) const {
        const Value<float>* v = Find(floats, parameter);
        return v == nullptr ? 0.0f : v->value;
    }
    bool GetBool(NameId parameter) const {
        const Value<bool>* v = Find(bools, parameter);
        return v != nullptr && v->value;
    }
    bool GetTrigger(NameId parameter) const {
        return std::find(triggers.begin(), triggers.end(), parameter) != triggers.end();
    }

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
    template <typename T>
    struct Value {
        NameId parameter;
        T value;
    };
    template <typename T>
    static const Value<T>* Find(const std::vector<Value<T>>& list, NameId parameter) {
        for (const Value<T>& v : list) {
            if (v.parameter == parameter) return &v;
        }
        return nullptr;
    }
    // Setting a parameter to a value equal to the one it holds, as callers do every
    // frame, changes no condition (each compares it): the transitions need not be
    // looked at again for it.
    template <typename T>
    void Store(std::vector<Value<T>>& list, NameId parameter, T value) {
        if (const Value<T>* v = Find(list, parameter)) {
            const bool same = v->value == value;
            const_cast<Value<T>*>(v)->value = value;
            if (same) return;
        } else {
            list.push_back({parameter, value});
        }
        ++parameterChanges;
    }

    // A controller transition with what it names as indices into the controller's
    // states and a parameter number, worked out once when the controller is set.
    struct Link {
        AnimTransition::Condition condition;
        int from;  // AnyState, NoState or a state
        int to;    // NoState when the set has no such state
        NameId parameter;
        float threshold;
    };
    static constexpr int AnyState = -1;
    static constexpr int NoState = -2;

    int StateIndex(const std::string& stateName) const;  // the first state so named, or NoState
    void Enter(int state);
    // No transition held when last looked at, and nothing a condition reads has changed since.
    bool Settled() const {
        return settled && settledParameters == parameterChanges && settledGeneration == generation;
    }
    void TakeTransition();  // when not Settled
    // Fires the events in (from, to] (or [from, to] just after entering); false
    // when a callback moved the animator to another state.
    bool FireEvents(const AnimState& state, float from, float to);
    [[gnu::noinline]] bool FireSome(const AnimState& state, float from, float to);  // some are due
    bool FireDue(const AnimState& state, float from, float to, std::vector<const AnimEvent*>& due,
                 std::vector<std::string>& names, std::string& stateName);

    const AnimatorController* controller = nullptr;
    std::vector<Link> links;  // the controller's transitions, in order
    std::vector<int> exits;   // per state: the state it exits to, or NoState
    // A handful per animator: a short scan beats any map.
    std::vector<Value<float>> floats;
    std::vector<Value<bool>> bools;
    std::vector<NameId> triggers;  // set and not yet consumed
    std::string current;
    int currentIndex = NoState;
    float stateTime = 0.0f;
    bool fresh = false;           // the current state has just started; its time-0 events are due
    unsigned generation = 0;      // counts state entries, to notice changes made by callbacks
    unsigned parameterChanges = 0;  // counts changes of a parameter's value or the set triggers
    // No transition held when last looked at, with the parameters and the state
    // these counts stood at: a condition reads nothing else, so none holds now.
    bool settled = false;
    unsigned settledParameters = 0;
    unsigned settledGeneration = 0;
    // FireEvents' working lists, kept for their capacity.
    bool firing = false;
    std::vector<const AnimEvent*> dueEvents;
    std::vector<std::string> dueNames;
    std::string dueState;
};

}  // namespace platform
