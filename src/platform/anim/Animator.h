#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <map>
#include <string>

namespace platform {

// Plays the states of a controller by its float, bool and trigger parameters and
// reports each state's timed events as they pass.
class Animator : public Behaviour {
public:
    void SetController(const AnimatorController* value);  // swaps; restarts at the default state
    const AnimatorController* Controller() const { return controller; }

    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const;

    void Play(const std::string& stateName);  // jumps straight into a state
    const std::string& CurrentState() const { return current; }
    float StateTime() const { return stateTime; }  // seconds in the current state
    float speed = 1.0f;

    // Called for every event passed (the event's name and the state it belongs to).
    std::function<void(const std::string& event, const std::string& state)> onEvent;

    UpdateGroup Group() const override { return UpdateGroup::World; }
    void Update(float dt) override;
    // Advances time by dt: transitions, state ends and events. Update calls it.
    void Advance(float dt);

private:
    void Enter(const std::string& stateName);

    const AnimatorController* controller = nullptr;
    std::map<std::string, float> floats;
    std::map<std::string, bool> bools;
    std::map<std::string, bool> triggers;
    std::string current;
    float stateTime = 0.0f;
};

}  // namespace platform
