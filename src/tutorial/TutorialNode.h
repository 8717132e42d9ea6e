#pragma once

#include "platform/prefs/Prefs.h"

#include <cstdint>
#include <string>

namespace game {

// One tutorial step with the state it keeps in the preference store.
class TutorialNode {
public:
    enum class State : int32_t { None = 0, Start = 1, Running = 2, End = 3 };

    std::string keySave;  // the step's preference key; empty: the state is not kept
    State state = State::None;

    virtual ~TutorialNode() = default;
    // The saved state (None when there is none).
    virtual void Load() {
        if (!keySave.empty()) state = static_cast<State>(platform::Prefs::GetInt(keySave, 0));
    }
    virtual void Running() { Set(State::Running); }
    virtual void End() { Set(State::End); }

protected:
    void Set(State value) {
        state = value;
        if (!keySave.empty()) platform::Prefs::SetInt(keySave, static_cast<int>(value));
    }
};

}  // namespace game
