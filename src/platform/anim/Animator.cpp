#include "platform/anim/Animator.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Enough for any real frame; a huge step (a stall) drops the passes beyond it
// rather than firing a looping state's events hundreds of times.
constexpr int MaxPassesPerAdvance = 16;

// An event at or past the end fires at the end; one at 0 also as the state starts.
bool IsDue(const AnimEvent& e, float stateLength, float from, float to, bool fresh) {
    // std::clamp's own arithmetic, on values: the scan runs for every state every frame.
    const float end = std::max(0.0f, stateLength);
    const float at = e.time < 0.0f ? 0.0f : (end < e.time ? end : e.time);
    return (at > from || (fresh && at >= from)) && at <= to;
}

}  // namespace

void Animator::SetController(const AnimatorController* value) {
    controller = value;
    triggers.clear();
    current.clear();
    currentIndex = NoState;
    links.clear();
    exits.clear();
    stateTime = 0.0f;
    fresh = false;
    ++generation;
    if (controller == nullptr) return;
    for (const AnimTransition& t : controller->transitions) {
        links.push_back({t.condition, t.from == "Any" ? AnyState : StateIndex(t.from), StateIndex(t.to),
                         Parameter(t.parameter), t.threshold});
    }
    for (const AnimState& state : controller->states) {
        exits.push_back(state.exitTo.empty() ? NoState : StateIndex(state.exitTo));
    }
    // The event buffers get their room now, so the first attack of a monster long
    // in play does not reach for the heap in the middle of a fight.
    size_t events = 0, eventName = 0, stateName = 0;
    for (const AnimState& state : controller->states) {
        events = std::max(events, state.events.size());
        stateName = std::max(stateName, state.name.size());
        for (const AnimEvent& e : state.events) eventName = std::max(eventName, e.name.size());
    }
    dueEvents.reserve(events);
    if (dueNames.size() < events) dueNames.resize(events);
    for (std::string& name : dueNames) name.reserve(eventName);
    dueState.reserve(stateName);
    int start = StateIndex(controller->defaultState);
    if (start == NoState && !controller->states.empty()) {
        Log::Warning("Animator {}: controller {} has no default state '{}'", GetNode().Name(), controller->name,
                     controller->defaultState);
        start = 0;
    }
    if (start != NoState) Enter(start);
}

int Animator::StateIndex(const std::string& stateName) const {
    const AnimState* state = controller->FindState(stateName);
    return state == nullptr ? NoState : static_cast<int>(state - controller->states.data());
}

// By name: a name no one ever interned was never set, so reading it or clearing
// it does not add it to the table.
void Animator::SetFloat(const std::string& name, float value) { SetFloat(Parameter(name), value); }
void Animator::SetBool(const std::string& name, bool value) { SetBool(Parameter(name), value); }
void Animator::SetTrigger(const std::string& name) { SetTrigger(Parameter(name)); }

void Animator::ResetTrigger(const std::string& name) {
    if (NameId id = NameTable::Find(name); id != NameId::None) ResetTrigger(id);
}

float Animator::GetFloat(const std::string& name) const {
    NameId id = NameTable::Find(name);
    return id == NameId::None ? 0.0f : GetFloat(id);
}

bool Animator::GetBool(const std::string& name) const {
    NameId id = NameTable::Find(name);
    return id != NameId::None && GetBool(id);
}

bool Animator::GetTrigger(const std::string& name) const {
    NameId id = NameTable::Find(name);
    return id != NameId::None && GetTrigger(id);
}

void Animator::Play(const std::string& stateName) {
    const int state = controller == nullptr ? NoState : StateIndex(stateName);
    if (state == NoState) {
        Log::Warning("Animator {}: no state '{}' in controller {}", GetNode().Name(), stateName,
                     controller ? controller->name : std::string("(none)"));
        return;
    }
    Enter(state);
}

void Animator::Enter(int state) {
    current = controller->states[static_cast<size_t>(state)].name;
    currentIndex = state;
    stateTime = 0.0f;
    fresh = true;
    ++generation;
}

void Animator::Update(float dt) { Advance(dt); }

void Animator::TakeTransition() {
    using Condition = AnimTransition::Condition;
    for (const Link& link : links) {
        // Most frames no trigger is set: such transitions are passed over first.
        if (link.condition == Condition::Trigger && triggers.empty()) continue;
        if (link.to == NoState) continue;
        bool fromHere = link.from == AnyState ? link.to != currentIndex : link.from == currentIndex;
        if (!fromHere) continue;
        bool holds = false;
        switch (link.condition) {
            case Condition::Trigger: holds = GetTrigger(link.parameter); break;
            case Condition::BoolTrue: holds = GetBool(link.parameter); break;
            case Condition::BoolFalse: holds = !GetBool(link.parameter); break;
            case Condition::FloatGreater: holds = GetFloat(link.parameter) > link.threshold; break;
            case Condition::FloatLess: holds = GetFloat(link.parameter) < link.threshold; break;
        }
        if (!holds) continue;
        if (link.condition == Condition::Trigger) ResetTrigger(link.parameter);
        Enter(link.to);
        return;
    }
    settled = true;
    settledParameters = parameterChanges;
    settledGeneration = generation;
}

bool Animator::FireEvents(const AnimState& state, float from, float to) {
    // Most passes have no event due: they cost this scan and nothing else, and
    // the lists below are not set up for them.
    for (const AnimEvent& e : state.events) {
        if (IsDue(e, state.length, from, to, fresh)) return FireSome(state, from, to);
    }
    return true;
}

bool Animator::FireSome(const AnimState& state, float from, float to) {
    // Kept buffers, so that an attack's hit event costs no allocation; a callback
    // that advances this animator again gets fresh lists of its own.
    if (!firing) return FireDue(state, from, to, dueEvents, dueNames, dueState);
    std::vector<const AnimEvent*> ownDue;
    std::vector<std::string> ownNames;
    std::string ownState;
    return FireDue(state, from, to, ownDue, ownNames, ownState);
}

bool Animator::FireDue(const AnimState& state, float from, float to, std::vector<const AnimEvent*>& due,
                       std::vector<std::string>& names, std::string& stateName) {
    due.clear();
    for (const AnimEvent& e : state.events) {
        if (IsDue(e, state.length, from, to, fresh)) due.push_back(&e);
    }
    // A stable insertion sort: a state has a handful of events, and std::stable_sort
    // would take a heap buffer for them on every call.
    for (size_t i = 1; i < due.size(); ++i) {
        const AnimEvent* e = due[i];
        size_t j = i;
        for (; j > 0 && e->time < due[j - 1]->time; --j) due[j] = due[j - 1];
        due[j] = e;
    }
    const unsigned entered = generation;
    // Copies: a callback may swap the controller these strings live in.
    if (names.size() < due.size()) names.resize(due.size());
    for (size_t i = 0; i < due.size(); ++i) names[i] = due[i]->name;
    const size_t count = due.size();
    stateName = state.name;
    const bool nested = firing;
    firing = true;
    bool same = true;
    for (size_t i = 0; i < count && same; ++i) {
        if (onEvent) onEvent(names[i], stateName);
        same = generation == entered;
    }
    firing = nested;
    return same;
}

void Animator::Advance(float dt) {
    if (controller == nullptr || current.empty()) return;
    float t = dt * speed;
    if (!(t > 0.0f)) t = 0.0f;

    if (!Settled()) TakeTransition();

    for (int pass = 0; pass < MaxPassesPerAdvance; ++pass) {
        const AnimState* state = &controller->states[static_cast<size_t>(currentIndex)];
        const float length = state->length;
        const float from = stateTime;
        const float to = stateTime + t;

        if (length <= 0.0f) {
            // An instant: its events once as it starts, then straight on to the exit.
            if (fresh && !FireEvents(*state, 0.0f, 0.0f)) return;
            fresh = false;
            if (!state->loop && exits[static_cast<size_t>(currentIndex)] != NoState) {
                Enter(exits[static_cast<size_t>(currentIndex)]);
                continue;
            }
            return;
        }

        if (!FireEvents(*state, from, std::min(to, length))) return;
        fresh = false;
        if (to < length) {
            stateTime = to;
            return;
        }
        t = to - length;
        if (state->loop) {
            stateTime = 0.0f;
            fresh = true;
            continue;
        }
        if (exits[static_cast<size_t>(currentIndex)] != NoState) {
            Enter(exits[static_cast<size_t>(currentIndex)]);
            continue;
        }
        stateTime = length;  // holds its last moment
        return;
    }
    // Passes left over from a huge step: keep the phase, skip their events.
    if (const AnimState& state = controller->states[static_cast<size_t>(currentIndex)]; state.length > 0.0f) {
        stateTime = std::fmod(stateTime + t, state.length);
        fresh = false;
    }
}

}  // namespace platform
