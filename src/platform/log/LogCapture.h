#pragma once

#include "platform/log/Log.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct LogLine {
    LogLevel level;
    std::string text;
};

// While alive, every log line is also kept here (the console still gets it).
// One capture at a time; it restores the previous state when it goes.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const;
    // True when a line of this level contains the given text.
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level, std::string_view text) const;
    void Clear();

private:
    struct Sink;
    std::shared_ptr<Sink> sink;
};

}  // namespace platform
