/*
 * Takes one reading of the system clock and derives both the UTC milliseconds and the local offset
 * from it, so the two describe the same moment.
 */
#include "platform/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace platform {

namespace {

class SystemWallClock : public WallClock {
public:
    WallTime Now() const override {
        using namespace std::chrono;
        const auto now = system_clock::now();
        WallTime t;
        t.utcMillis = duration_cast<milliseconds>(now.time_since_epoch()).count();
        const std::time_t seconds = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&seconds, &local);
        // tm_gmtoff counts seconds east of UTC: 19800 becomes 330 minutes.
        t.offsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
        return t;
    }
};

}  // namespace

WallClock& WallClock::System() {
    static SystemWallClock clock;
    return clock;
}

}  // namespace platform
