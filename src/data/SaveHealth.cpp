#include "data/SaveHealth.h"

#include <atomic>
#include <mutex>

namespace game {

namespace {

struct State {
    std::mutex lock;
    bool failing = false;
    int failureRuns = 0;
    std::vector<std::string> setAside;
    std::atomic<uint64_t> changes{0};  // raised under the lock, after the change
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void SaveHealth::WriteFailed(const std::string& /*path*/) {
    State& s = TheState();
    std::lock_guard guard(s.lock);
    if (!s.failing) {
        ++s.failureRuns;
        s.changes.fetch_add(1, std::memory_order_release);
    }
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
    s.changes.fetch_add(1, std::memory_order_release);
}

int SaveHealth::FailureRuns() {
    State& s = TheState();
    std::lock_guard guard(s.lock);
    return s.failureRuns;
}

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

size_t SaveHealth::SetAsideCount() {
    State& s = TheState();
    std::lock_guard guard(s.lock);
    return s.setAside.size();
}

uint64_t SaveHealth::Changes() { return TheState().changes.load(std::memory_order_acquire); }

void SaveHealth::Reset() {
    State& s = TheState();
    std::lock_guard guard(s.lock);
    s.failing = false;
    s.failureRuns = 0;
    s.setAside.clear();
    s.changes.fetch_add(1, std::memory_order_release);
}

}  // namespace game
