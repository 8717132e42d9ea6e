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
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Lines below this level are dropped (the headless runner passes Warning by default).
    static void SetMinimumLevel(LogLevel level);
};

}  // namespace platform
