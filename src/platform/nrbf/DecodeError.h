#pragma once

#include <stdexcept>
#include <string>

namespace platform::nrbf {

// A stream that is not a well-formed object graph, or not the shape the caller
// asked for. The message is one line meant for a person (a log line, a
// tool's stderr).
class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform::nrbf
