#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace autoplay {

// The bot's record of a run, one JSON object a line: every milestone as it happens
// and a sample of the player's standing every game minute. Times are game seconds,
// so the same seed writes the same file byte for byte.
class Timeline {
public:
    explicit Timeline(const std::string& path);
    bool Open() const { return out.is_open(); }

    // {"t": seconds, "event": name, ...fields}
    void Event(double time, const std::string& name, nlohmann::json fields = nlohmann::json::object());
    void Flush() { out.flush(); }

private:
    std::ofstream out;
};

}  // namespace autoplay
