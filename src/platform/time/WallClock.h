#pragma once

#include <cstdint>

namespace platform {

// A moment on the device's calendar clock: UTC milliseconds since 1970 and the
// local offset the device used at that moment.
struct WallTime {
    int64_t utcMillis = 0;
    int offsetMinutes = 0;  // minutes east of UTC (+60 for UTC+01:00)
};

// The device's calendar clock, as its settings show it. Game time never comes from
// here (see Clock); it is only for what must span the app being closed. The user
// may set this clock to anything, backwards too, so readers must not trust a
// difference of two readings to be positive.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual WallTime Now() const = 0;

    // The device's own clock.
    static WallClock& System();
};

// A clock that shows what it is told: tests and scripted runs set and move it.
class FakeWallClock : public WallClock {
public:
    explicit FakeWallClock(WallTime start = {}) : now(start) {}
    WallTime Now() const override { return now; }
    void Set(WallTime value) { now = value; }
    void AdvanceSeconds(double seconds) { now.utcMillis += static_cast<int64_t>(seconds * 1000.0); }
    void SetOffsetMinutes(int minutes) { now.offsetMinutes = minutes; }

private:
    WallTime now;
};

}  // namespace platform
