#pragma once

#include <cstdint>

namespace game {

// One tutorial step with the state it keeps in the preference store.
class TutorialNode {
public:
    enum class State : int32_t { None = 0, Start = 1, Running = 2, End = 3 };

    State state = State::None;

    virtual ~TutorialNode() = default;
    virtual void Running() { state = State::Running; }
    virtual void End() { state = State::End; }
};

}  // namespace game
