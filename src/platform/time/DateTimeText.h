#pragma once

#include "platform/time/WallClock.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Calendar moments as text that survives a change of time zone or daylight saving:
// ISO 8601 local time with its offset, "2026-12-30T06:20:18.250+01:00".
class DateTimeText {
public:
    static std::string Format(WallTime time);

    // The UTC milliseconds of a stored moment, or nothing when the text is not one.
    // Besides the form above (and "Z" for UTC) it reads the two forms without an
    // offset that older builds wrote, "2026-12-30 06:20:18" and the device's
    // default "12/30/2026 6:20:18 AM"; those are taken as local time at
    // `localOffsetMinutes`, the best guess there is.
    static std::optional<int64_t> ParseUtcMillis(std::string_view text, int localOffsetMinutes);
};

}  // namespace platform
