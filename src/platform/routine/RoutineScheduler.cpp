/*
 * Owns started coroutines and drives them from one suspension to the next. Start runs the first
 * step at once; later steps come from ResumeReady, which tests the wait stored in each promise. A
 * finished or stopped routine loses its frame immediately, but its empty entry stays in the list
 * until the outermost pass ends, so indexes and references held further up the call chain remain
 * valid.
 */
#include "platform/routine/RoutineScheduler.h"

#include "platform/log/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Node.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace platform {

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries) {
        if (entry->handle) entry->handle.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->handle = h;
    entry->owner = owner;
    // Set before the first step, because the awaiters read both from the promise.
    h.promise().scheduler = this;
    h.promise().id = entry->id;
    Entry& ref = *entry;
    entries.push_back(std::move(entry));
    RoutineHandle handle{ref.id};
    // The routine may already have finished when this returns; the handle then simply reports not
    // running.
    Step(ref);
    return handle;
}

uint64_t RoutineScheduler::StartChild(uint64_t parentId, Routine::Handle child) {
    Entry* parent = Find(parentId);
    // Sharing the parent's owner lets StopOwnedBy reach the children too.
    Behaviour* owner = parent ? parent->owner : nullptr;
    RoutineHandle handle = Start(owner, Routine(child));
    if (parent != nullptr) parent = Find(parentId);  // Find again: Start may have grown the list
    if (parent != nullptr) parent->child = handle.id;
    return handle.id;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = Find(handle.id)) StopEntry(*entry);
}

void RoutineScheduler::StopOwnedBy(const Behaviour* owner) {
    // Walks by index because destroying a frame runs the destructors of its locals, and an
    // iterator would not survive the list growing.
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = *entries[i];
        if (entry.owner == owner && entry.handle) StopEntry(entry);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = Find(handle.id);
    return entry != nullptr && entry->handle && !entry->stopped;
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const auto& e) {
        return e->handle && !e->stopped;
    }));
}

void RoutineScheduler::ResumeReady() {
    // While this is above zero, a nested call cannot compact the list under this loop.
    ++depth;
    // Routines started during this pass already ran their first step; they wait
    // for their first condition from the next pass on.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *entries[i];
        // A routine that is executing is not suspended, and resuming it would be undefined
        // behaviour.
        if (entry.handle && !entry.stopped && !entry.executing && Ready(entry)) Step(entry);
    }
    --depth;
    if (depth == 0) Compact();
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) {
    if (id == 0) return nullptr;
    for (auto& entry : entries) {
        if (entry->id == id) return entry->handle ? entry.get() : nullptr;
    }
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

bool RoutineScheduler::Ready(const Entry& entry) const {
    const RoutineWait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::None: return true;
        case RoutineWait::Kind::Seconds: return clock.PreciseTime() >= wait.deadline;
        case RoutineWait::Kind::NextFrame: return clock.FrameCount() > wait.frame;
        case RoutineWait::Kind::Until: return clock.FrameCount() > wait.frame && wait.until && wait.until();
        // Also true when the child failed or was stopped, so the parent carries on either way. A
        // child stands after its parent in the list, so when it ends during a pass the parent
        // resumes in the next one.
        case RoutineWait::Kind::Routine: return !IsRunning(RoutineHandle{wait.routine});
    }
    return true;
}

void RoutineScheduler::Step(Entry& entry) {
    ++depth;
    entry.executing = true;
    entry.handle.resume();
    entry.executing = false;
    --depth;
    if (entry.stopped) {
        // Stopped from inside its own step (its node was deactivated, say).
        entry.stopped = false;
        StopEntry(entry);
    } else if (entry.handle.done()) {
        Finish(entry);
    }
}

void RoutineScheduler::Finish(Entry& entry) {
    // Copied out first, since the promise is destroyed together with the frame.
    std::exception_ptr error = entry.handle.promise().exception;
    entry.handle.destroy();
    entry.handle = {};
    if (!error) return;
    ++failureCount;
    std::string owner = entry.owner ? entry.owner->GetNode().Name() : std::string("(no owner)");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        lastFailure = owner + ": " + e.what();
    } catch (...) {
        lastFailure = owner + ": unknown exception";
    }
    Log::Error("Routine failed on {}", lastFailure);
}

void RoutineScheduler::StopEntry(Entry& entry) {
    if (!entry.handle) return;
    // A frame cannot be destroyed while it runs, so the request is only noted and Step completes
    // it after the routine yields.
    if (entry.executing) {
        entry.stopped = true;
        return;
    }
    uint64_t child = entry.child;
    entry.handle.destroy();
    entry.handle = {};
    // Follows the chain down: stopping a routine that awaits a second, which awaits a third, frees
    // all three. Ids are not reused, so the id of a child that has already ended finds nothing.
    if (Entry* c = Find(child)) StopEntry(*c);
}

void RoutineScheduler::Compact() {
    std::erase_if(entries, [](const auto& e) { return !e->handle; });
}

}  // namespace platform
