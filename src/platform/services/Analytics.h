#pragma once

#include <string>

namespace platform::services {

// Counts what players do: named events with one whole-number parameter.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name, const std::string& parameter, int value) = 0;
};

}  // namespace platform::services
