#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace platform::services {

// A file of JSON lines that only grows: one record per line, written whole with
// the wall-clock time, so a crash loses at most the line being written.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string path) : path(std::move(path)) {}

    // Appends {"event": ..., "parameters": ..., "time": "<UTC ISO 8601>"}.
    void Append(const std::string& event, const nlohmann::json& parameters);
    const std::string& Path() const { return path; }

    // The wall-clock time as "YYYY-MM-DDTHH:MM:SS.mmmZ".
    static std::string NowUtc();

private:
    std::string path;
    bool warned = false;  // one warning for a file that cannot be written, not one per event
};

}  // namespace platform::services
