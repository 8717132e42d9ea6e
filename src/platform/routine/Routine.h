#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace platform {

class RoutineScheduler;

// Identifies a started routine; stays valid (and reports not running) after it ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame, Until, Routine } kind = Kind::None;
    double deadline = 0.0;        // game time, for Seconds
    long frame = 0;               // frame counter when suspended, for NextFrame/Until
    std::function<bool()> until;  // for Until
    uint64_t routine = 0;         // for Routine
};

// A timed routine written as a C++20 coroutine:
//
//   Routine IeStartGame() {
//       co_await Wait(1.0f);          // seconds of game time
//       co_await NextFrame();
//       co_await Until([&] { return loaded; });
//       co_await IeLoadScene(2);      // runs another routine and waits for it
//   }
//
// It is started on a Behaviour (StartRoutine), which owns it.
//
// Compiler caveat (GCC 12): a temporary written inside a co_await expression may
// be destroyed twice. A lambda there may capture only plain pointers and values
// with nothing to release; bind anything else (a shared_ptr, a std::string) to a
// named local first and capture a pointer to it.
class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        uint64_t id = 0;
        RoutineWait wait;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

    // co_await on a Routine starts it as a child of the awaiting routine (same
    // owner) and resumes the parent when the child has finished.
    struct ChildAwaiter {
        Handle child;
        uint64_t childId = 0;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle handle;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Waits for a routine started elsewhere (by handle) to end.
struct WaitRoutine {
    RoutineHandle other;
    bool await_ready() const noexcept { return !other; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Seconds of game time: resumes on the first frame whose game time is at or past
// the deadline. Zero or less waits one frame.
inline WaitSeconds Wait(float seconds) { return WaitSeconds{seconds}; }
inline WaitNextFrame NextFrame() { return {}; }
// Checked once per frame, from the next frame on.
inline WaitUntil Until(std::function<bool()> predicate) { return WaitUntil{std::move(predicate)}; }
inline WaitRoutine WaitFor(RoutineHandle other) { return WaitRoutine{other}; }

}  // namespace platform
