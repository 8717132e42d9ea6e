/*
 * Writes events as JSON lines to a file, and drops them when no file is open.
 */
#include "autoplay/Timeline.h"

#include <cmath>

namespace autoplay {

Timeline::Timeline(const std::string& path) {
    if (!path.empty()) out.open(path, std::ios::out | std::ios::trunc);
}

void Timeline::Event(double time, const std::string& name, nlohmann::json fields) {
    if (!out.is_open()) return;
    nlohmann::json line = nlohmann::json::object();
    line["t"] = std::round(time * 100.0) / 100.0;  // centiseconds: stable and readable
    line["event"] = name;
    // Fields are copied last, so one named "t" or "event" replaces the value set above.
    for (auto& [key, value] : fields.items()) line[key] = value;
    out << line.dump() << '\n';
}

}  // namespace autoplay
