#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// The game's developer log: plain lines at three levels, written through spdlog.
// Tests swap in a LogCapture to read back the lines the game promises to write.
class Log {
public:
    static void Write(LogLevel level, std::string_view line);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    // Lines below this level are dropped (the headless runner passes Warning by default).
    static void SetMinimumLevel(LogLevel level);

private:
    // Formats into a buffer kept per thread, so a line logged in the middle of
    // play (an ad that did not fill, retried every few seconds) costs the heap
    // nothing once the buffer has grown to the longest line.
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace platform
