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

}  // namespace

void Animator::SetController(const AnimatorController* value) {
    controller = value;
    triggers.clear();
    current.clear();
    stateTime = 0.0f;
    fresh = false;
    ++generation;
    if (controller == nullptr) return;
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
    const AnimState* start = controller->FindState(controller->defaultState);
    if (start == nullptr && !controller->states.empty()) {
        Log::Warning("Animator {}: controller {} has no default state '{}'", GetNode().Name(), controller->name,
                     controller->defaultState);
        start = &controller->states.front();
    }
    if (start != nullptr) Enter(start->name);
}

void Animator::SetFloat(const std::string& name, float value) { floats[name] = value; }
void Animator::SetBool(const std::string& name, bool value) { bools[name] = value; }
void Animator::SetTrigger(const std::string& name) { triggers[name] = true; }
void Animator::ResetTrigger(const std::string& name) { triggers.erase(name); }

float Animator::GetFloat(const std::string& name) const {
    auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
}

bool Animator::GetTrigger(const std::string& name) const {
    auto it = triggers.find(name);
    return it != triggers.end() && it->second;
}

void Animator::Play(const std::string& stateName) {
    if (controller == nullptr || controller->FindState(stateName) == nullptr) {
        Log::Warning("Animator {}: no state '{}' in controller {}", GetNode().Name(), stateName,
                     controller ? controller->name : std::string("(none)"));
        return;
    }
    Enter(stateName);
}

void Animator::Enter(const std::string& stateName) {
    current = stateName;
    stateTime = 0.0f;
    fresh = true;
    ++generation;
}

void Animator::Update(float dt) { Advance(dt); }

void Animator::TakeTransition() {
    for (const AnimTransition& t : controller->transitions) {
        // Most frames no trigger is set: such transitions are passed over before
        // any name is compared.
        if (t.condition == AnimTransition::Condition::Trigger && triggers.empty()) continue;
        bool fromHere = t.from == "Any" ? t.to != current : t.from == current;
        if (!fromHere) continue;
        bool holds = false;
        switch (t.condition) {
            case AnimTransition::Condition::Trigger: holds = GetTrigger(t.parameter); break;
            case AnimTransition::Condition::BoolTrue: holds = GetBool(t.parameter); break;
            case AnimTransition::Condition::BoolFalse: holds = !GetBool(t.parameter); break;
            case AnimTransition::Condition::FloatGreater: holds = GetFloat(t.parameter) > t.threshold; break;
            case AnimTransition::Condition::FloatLess: holds = GetFloat(t.parameter) < t.threshold; break;
        }
        // The state is looked up only for a transition that would be taken.
        if (!holds || controller->FindState(t.to) == nullptr) continue;
        if (t.condition == AnimTransition::Condition::Trigger) triggers.erase(t.parameter);
        Enter(t.to);
        return;
    }
}

bool Animator::FireEvents(const AnimState& state, float from, float to) {
    if (state.events.empty()) return true;
    // Kept buffers, so that an attack's hit event costs no allocation; a callback
    // that advances this animator again gets fresh lists of its own.
    std::vector<const AnimEvent*> ownDue;
    std::vector<std::string> ownNames;
    std::string ownState;
    const bool nested = firing;
    std::vector<const AnimEvent*>& due = nested ? ownDue : dueEvents;
    std::vector<std::string>& names = nested ? ownNames : dueNames;
    std::string& stateName = nested ? ownState : dueState;
    due.clear();
    const float length = std::max(0.0f, state.length);
    for (const AnimEvent& e : state.events) {
        float at = std::clamp(e.time, 0.0f, length);
        if ((at > from || (fresh && at >= from)) && at <= to) due.push_back(&e);
    }
    if (due.empty()) return true;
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

    TakeTransition();

    for (int pass = 0; pass < MaxPassesPerAdvance; ++pass) {
        const AnimState* state = controller->FindState(current);
        if (state == nullptr) return;
        const float length = state->length;
        const float from = stateTime;
        const float to = stateTime + t;

        if (length <= 0.0f) {
            // An instant: its events once as it starts, then straight on to the exit.
            if (fresh && !FireEvents(*state, 0.0f, 0.0f)) return;
            fresh = false;
            if (!state->loop && !state->exitTo.empty() && controller->FindState(state->exitTo) != nullptr) {
                Enter(state->exitTo);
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
        if (!state->exitTo.empty() && controller->FindState(state->exitTo) != nullptr) {
            Enter(state->exitTo);
            continue;
        }
        stateTime = length;  // holds its last moment
        return;
    }
    // Passes left over from a huge step: keep the phase, skip their events.
    if (const AnimState* state = controller->FindState(current); state != nullptr && state->length > 0.0f) {
        stateTime = std::fmod(stateTime + t, state->length);
        fresh = false;
    }
}

}  // namespace platform
