#pragma once

#include "platform/routine/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Behaviour;
class Clock;

// Runs the routines of every behaviour. Each frame, after the updates, every
// routine whose wait is over is resumed once.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Clock& clock) : clock(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const Behaviour* owner);
    bool IsRunning(RoutineHandle handle) const;
    int RunningCount() const;

    void ResumeReady();

    // Routines that ended with an exception: each is logged as an error with its
    // owner's name when it happens, and counted here so a runner can fail on it.
    int FailureCount() const { return failureCount; }
    const std::string& LastFailure() const { return lastFailure; }

    Clock& GetClock() const { return clock; }

    // Used by the awaiters.
    uint64_t StartChild(uint64_t parentId, Routine::Handle child);

private:
    struct Entry {
        uint64_t id = 0;
        Routine::Handle handle;
        Behaviour* owner = nullptr;
        uint64_t child = 0;    // a child routine this one waits for
        bool executing = false;
        bool stopped = false;  // stop requested while executing: freed after it yields
    };

    Entry* Find(uint64_t id);
    const Entry* Find(uint64_t id) const;
    bool Ready(const Entry& entry) const;
    void Step(Entry& entry);  // resume once
    void Finish(Entry& entry);
    void StopEntry(Entry& entry);
    void Compact();

    Clock& clock;
    std::vector<std::unique_ptr<Entry>> entries;  // stable addresses: routines start routines
    uint64_t nextId = 1;
    int depth = 0;  // nested Step calls (a routine starting another)
    int failureCount = 0;
    std::string lastFailure;
};

}  // namespace platform
