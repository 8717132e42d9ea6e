/*
 * Manages ownership of coroutine frames and records what a suspended routine waits for. Each
 * awaiter writes its condition into the routine's promise, where RoutineScheduler reads it to
 * decide when to resume. The awaiters reach the scheduler through that same promise, so it must be
 * set before the routine first runs.
 */
#include "platform/routine/Routine.h"

#include "platform/routine/RoutineScheduler.h"
#include "platform/time/Clock.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    // A routine that was never started is simply dropped.
    if (handle) handle.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineScheduler* scheduler = parent.promise().scheduler;
    childId = scheduler->StartChild(parent.promise().id, child);
    // The scheduler owns the frame from here on and may already have destroyed it, so this copy
    // must not be used.
    child = {};
    // Returning false carries on with the parent without suspending it.
    if (!scheduler->IsRunning(RoutineHandle{childId})) return false;  // finished at once
    parent.promise().wait = RoutineWait{};
    parent.promise().wait.kind = RoutineWait::Kind::Routine;
    parent.promise().wait.routine = childId;
    return true;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    const Clock& clock = h.promise().scheduler->GetClock();
    RoutineWait& wait = h.promise().wait;
    wait = RoutineWait{};
    if (seconds <= 0.0f) {
        wait.kind = RoutineWait::Kind::NextFrame;
        // Ready asks for a higher count, so a routine suspended in frame 10 resumes in frame 11 at
        // the earliest.
        wait.frame = clock.FrameCount();
        return;
    }
    wait.kind = RoutineWait::Kind::Seconds;
    wait.deadline = clock.PreciseTime() + static_cast<double>(seconds);
}

void WaitNextFrame::await_suspend(Routine::Handle h) const {
    RoutineWait& wait = h.promise().wait;
    wait = RoutineWait{};
    wait.kind = RoutineWait::Kind::NextFrame;
    wait.frame = h.promise().scheduler->GetClock().FrameCount();
}

void WaitUntil::await_suspend(Routine::Handle h) {
    RoutineWait& wait = h.promise().wait;
    wait = RoutineWait{};
    wait.kind = RoutineWait::Kind::Until;
    wait.frame = h.promise().scheduler->GetClock().FrameCount();
    wait.until = std::move(predicate);
}

bool WaitRoutine::await_suspend(Routine::Handle h) const {
    if (!h.promise().scheduler->IsRunning(other)) return false;
    RoutineWait& wait = h.promise().wait;
    wait = RoutineWait{};
    wait.kind = RoutineWait::Kind::Routine;
    wait.routine = other.id;
    return true;
}

}  // namespace platform
