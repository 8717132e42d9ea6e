/*
 * Sends formatted lines to one shared spdlog logger that prints to stderr, and lets a capture hang
 * a second sink on it. Formatting renders into a per-thread buffer and hands the text on to the
 * plain write. The level is checked on the logger, ahead of its sinks, so a dropped line reaches
 * neither the console nor a capture.
 */
#include "platform/log/Log.h"

#include "platform/log/LogCapture.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace platform {

namespace {

// Built on first use, so there is no set-up call to make before logging.
std::shared_ptr<spdlog::logger>& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto made = spdlog::stderr_color_mt("tamerlands");
        made->set_pattern("[%L] %v");
        made->set_level(spdlog::level::info);
        return made;
    }();
    return logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::err;
}

// Folds spdlog's wider scale into three: critical becomes Error, while trace and debug become
// Info.
LogLevel FromSpd(spdlog::level::level_enum level) {
    if (level >= spdlog::level::err) return LogLevel::Error;
    if (level == spdlog::level::warn) return LogLevel::Warning;
    return LogLevel::Info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // The line goes in as an argument, so braces in it are printed rather than parsed as a format.
    Logger()->log(ToSpd(level), "{}", line);
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
    thread_local fmt::memory_buffer line;
    line.clear();
    fmt::vformat_to(std::back_inserter(line), format, args);
    Write(level, std::string_view(line.data(), line.size()));
}

void Log::SetMinimumLevel(LogLevel level) {
    Logger()->set_level(ToSpd(level));
}

// The base class holds its mutex around sink_it_, so lines logged from several threads are
// appended one at a time.
struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<LogLine> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is only a view of the caller's text, so it is copied; it lacks the console's
        // level prefix.
        lines.push_back({FromSpd(msg.level), std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink(std::make_shared<Sink>()) {
    auto& logger = Logger();
    logger->sinks().push_back(sink);
    // Captured tests see every line, whatever level the console shows.
    logger->set_level(spdlog::level::info);
}

LogCapture::~LogCapture() {
    auto& sinks = Logger()->sinks();
    std::erase(sinks, std::static_pointer_cast<spdlog::sinks::sink>(sink));
}

const std::vector<LogLine>& LogCapture::Lines() const { return sink->lines; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return Count(level, text) > 0;
}

// Counts matching lines, not occurrences: a line holding the text twice adds one.
int LogCapture::Count(LogLevel level, std::string_view text) const {
    int count = 0;
    for (const auto& line : sink->lines) {
        if (line.level == level && line.text.find(text) != std::string::npos) ++count;
    }
    return count;
}

void LogCapture::Clear() { sink->lines.clear(); }

}  // namespace platform
