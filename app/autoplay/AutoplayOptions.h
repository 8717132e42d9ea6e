#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace autoplay {

// What the bot plays for and how long it may go without progress.
struct AutoplayOptions {
    enum class Until {
        Forever,  // until the frame budget of the runner ends
        Map,      // until the hero stands on map `value` (1-based)
        Lands,    // until every land of every map is open
        Minutes,  // until `value` minutes of game time have passed
    };
    Until until = Until::Forever;
    int value = 0;
    // No new coins, experience, lands or species for this long (game minutes) ends
    // the run as stuck.
    float stuckMinutes = 10.0f;
    std::string timelinePath;  // JSON lines; empty: none
    // Long runs: also check that pools stay bounded and memory stays flat.
    bool soak = false;
    // A line on standard output as each kind of activity starts (a fight, a
    // gate's payment, a taming...), for tests that stop the game in the middle of one.
    bool announce = false;
    // For the restart test: the process kills itself (SIGKILL) once one of the
    // activities in `killDuring` (names with commas between) has been under way for
    // `killAfter` game seconds; empty: never.
    std::string killDuring;
    float killAfter = 0.3f;

    // "map:N", "lands:all" or "minutes:M"; nothing for anything else.
    static std::optional<AutoplayOptions> ParseUntil(std::string_view text, AutoplayOptions base);
};

}  // namespace autoplay
