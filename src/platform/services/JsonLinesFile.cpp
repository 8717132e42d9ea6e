/*
 * Appends events to a file as JSON lines, opening and closing it for each record so that nothing
 * stays buffered between calls.
 */
#include "platform/services/JsonLinesFile.h"

#include "platform/log/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform::services {

std::string JsonLinesFile::NowUtc() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    // strftime has no field for fractions of a second, so the milliseconds are added apart, padded
    // to three digits: 7 gives .007.
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    return fmt::format("{}.{:03}Z", text, millis);
}

void JsonLinesFile::Append(const std::string& event, const nlohmann::json& parameters) {
    nlohmann::json line{{"event", event}, {"parameters", parameters}, {"time", NowUtc()}};
    std::string text = line.dump() + "\n";
    std::FILE* file = std::fopen(path.c_str(), "ab");
    bool ok = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Buffered bytes may reach the disk only in fclose, so a failed write can first show here.
    if (file != nullptr && std::fclose(file) != 0) ok = false;
    if (!ok && !warned) {
        warned = true;
        Log::Warning("Events: cannot append to {}", path);
    }
}

}  // namespace platform::services
