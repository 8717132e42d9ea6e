#pragma once

// The bot's flags, the same in both game programs (the window and the headless runner).
#include "CommandLine.h"
#include "autoplay/AutoplayOptions.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Reads --autoplay, --until, --stuck-minutes, --soak, --announce, --kill-during and
// --timeline. Returns nothing when `arg` is none of them, 0 when it was read, or
// the exit code of a bad value (already reported).
inline std::optional<int> ReadAutoplayOption(CommandLine& line, std::string_view arg, bool& autoplayOn,
                                             autoplay::AutoplayOptions& autoplayOptions) {
    if (arg == "--autoplay") {
        autoplayOn = true;
        return 0;
    }
    if (arg == "--until") {
        auto v = line.Value();
        auto parsed = v ? autoplay::AutoplayOptions::ParseUntil(*v, autoplayOptions) : std::nullopt;
        if (!parsed) return line.Fail("--until needs map:N, lands:all or minutes:M (N, M whole numbers from 1)");
        autoplayOptions = *parsed;
        return 0;
    }
    if (arg == "--stuck-minutes") {
        auto v = line.Value();
        auto n = v ? ParseNumber<float>(*v) : std::nullopt;
        if (!n || !std::isfinite(*n) || *n <= 0.0f || *n > 24 * 60) {
            return line.Fail("--stuck-minutes needs a number of minutes above 0, at most a day");
        }
        autoplayOptions.stuckMinutes = *n;
        return 0;
    }
    if (arg == "--soak") {
        autoplayOptions.soak = true;
        return 0;
    }
    if (arg == "--announce") {
        autoplayOptions.announce = true;
        return 0;
    }
    if (arg == "--kill-during") {
        // ACTIVITY[,ACTIVITY...] or ...:SECONDS (game seconds into it; default 0.3).
        auto v = line.Value();
        std::string_view text = v ? *v : std::string_view{};
        const size_t colon = text.find(':');
        std::optional<float> after = colon == std::string_view::npos
                                         ? std::optional<float>(0.3f)
                                         : ParseNumber<float>(text.substr(colon + 1));
        autoplayOptions.killDuring = std::string(text.substr(0, colon));
        if (autoplayOptions.killDuring.empty() || !after || !std::isfinite(*after) || *after < 0.0f ||
            *after > 3600.0f) {
            return line.Fail("--kill-during needs ACTIVITY[,ACTIVITY...] or ...:SECONDS (at most an hour)");
        }
        autoplayOptions.killAfter = *after;
        return 0;
    }
    if (arg == "--timeline") {
        auto v = line.Value();
        if (!v || v->empty()) return line.Fail("--timeline needs a file");
        autoplayOptions.timelinePath = std::string(*v);
        return 0;
    }
    return std::nullopt;
}

}  // namespace app
