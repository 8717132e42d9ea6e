#include "data/SaveHealth.h"

#include <atomic>
#include <mutex>

namespace game {

namespace {

struct State {
    std::mutex lock;
    bool failing = false;
    std::vector<std::string> setAside;
    // Written under the lock, read without it: the interface asks for both every
    // frame, and a lock taken there costs more than its whole notice check.
    std::atomic<int> failureRuns{0};
    std::atomic<size_t> setAsideCount{0};
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void SaveHealth::WriteFailed(const std::string& /*path*/) {
    State& s = TheState();
    std::lock_guard guard(s.lock);
    if (!s.failing) s.failureRuns.fetch_add(1);
    s.failing = true;
}

void SaveHealth::WriteSucceeded() {
    State& s = TheState();
    std::lock_guard guard(s.lock);
    s.failing = false;
}

void SaveHealth::FileSetAside(const std::string& path) {
    State& s = TheState();
    std::lock_guard guard(s.lock);
    s.setAside.push_back(path);
    s.setAsideCount.store(s.setAside.size());
}

int SaveHealth::FailureRuns() { return TheState().failureRuns.load(); }

bool SaveHealth::Failing() {
    State& s = TheState();
    std::lock_guard guard(s.lock);
    return s.failing;
}

std::vector<std::string> SaveHealth::SetAsideFiles() {
    State& s = TheState();
    std::lock_guard guard(s.lock);
    return s.setAside;
}

size_t SaveHealth::SetAsideCount() { return TheState().setAsideCount.load(); }

void SaveHealth::Reset() {
    State& s = TheState();
    std::lock_guard guard(s.lock);
    s.failing = false;
    s.failureRuns.store(0);
    s.setAside.clear();
    s.setAsideCount.store(0);
}

}  // namespace game
