#pragma once

#include "platform/prefs/Prefs.h"

#include <cstdint>
#include <string>

namespace game {

// One tutorial step with the state it keeps in the preference store. The chain of
// steps lives only in memory: the controller rebuilds it at every start.
class TutorialNode {
public:
    enum class State : int32_t { None = 0, Start = 1, Running = 2, End = 3 };

    std::string keySave;  // the step's preference key; empty: the state is not kept
    State state = State::None;
    TutorialNode* nextTutorial = nullptr;  // started when this step ends

    virtual ~TutorialNode() = default;
    virtual void Load() {}
    virtual void Start() { Set(State::Start); }
    virtual void Running() { Set(State::Running); }
    virtual void End() {
        Set(State::End);
        // A step never goes back: ending again (a gate opened by video ends the
        // unlock and healing steps every time) must not restart a later step that
        // has already run.
        if (nextTutorial != nullptr && (nextTutorial->state == State::None || nextTutorial->state == State::Start)) {
            nextTutorial->Start();
        }
    }

    void AddNextTutorial(TutorialNode* next) { nextTutorial = next; }
    void Clear() const {
        if (!keySave.empty()) platform::Prefs::DeleteKey(keySave);
    }
    // The saved state, without showing anything; a value no step ever writes
    // counts as not begun.
    State Saved() const {
        if (keySave.empty()) return State::None;
        const int value = platform::Prefs::GetInt(keySave, 0);
        return value >= 0 && value <= 3 ? static_cast<State>(value) : State::None;
    }
    void ReadState() { state = Saved(); }

protected:
    void Set(State value) {
        state = value;
        if (!keySave.empty()) platform::Prefs::SetInt(keySave, static_cast<int>(value));
    }
};

}  // namespace game
