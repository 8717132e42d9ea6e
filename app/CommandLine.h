#pragma once

// What the game's programs share on their command lines: reading a flag's value,
// numbers and joystick axes, and the one way a bad command line is reported.
#include "platform/math/Vector2.h"

#include <charconv>
#include <cmath>
#include <type_traits>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// A number that is the whole of `text`, or none.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // "nan" and "inf" spell numbers, but no flag of ours means either.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// "X,Z": joystick axes, each in -1..1 (X right, Z up the screen).
inline std::optional<platform::Vector2> ParseAxes(std::string_view text) {
    size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = ParseNumber<float>(text.substr(0, comma));
    auto z = ParseNumber<float>(text.substr(comma + 1));
    if (!x || !z || *x < -1 || *x > 1 || *z < -1 || *z > 1) return std::nullopt;
    return platform::Vector2{*x, *z};
}

// "<program>: <message> (try --help)" on standard error; returns 2, the exit code
// of a bad command line for every program of the game.
inline int CommandLineFailure(std::string_view program, const std::string& message) {
    std::fprintf(stderr, "%.*s: %s (try --help)\n", static_cast<int>(program.size()), program.data(),
                 message.c_str());
    return 2;
}

// Walks a program's arguments one flag at a time.
class CommandLine {
public:
    // What a word after a flag is when it starts with "--".
    enum class Dashed {
        Value,     // taken as the value like any other word
        NextFlag,  // the next flag: a missing value must not swallow it
    };

    CommandLine(std::string_view program, int argc, char** argv, Dashed dashed)
        : program(program), argc(argc), argv(argv), dashed(dashed) {}

    // Moves to the next argument; false after the last.
    bool Next() { return ++at < argc; }
    std::string_view Flag() const { return argv[at]; }

    // Takes the word after the current one as its value; none when the line ends
    // there (or, with Dashed::NextFlag, when another flag follows).
    std::optional<std::string_view> Value() {
        if (at + 1 >= argc) return std::nullopt;
        if (dashed == Dashed::NextFlag && std::string_view(argv[at + 1]).rfind("--", 0) == 0) return std::nullopt;
        return std::string_view(argv[++at]);
    }

    int Fail(const std::string& message) const { return CommandLineFailure(program, message); }

private:
    std::string_view program;
    int argc = 0;
    char** argv = nullptr;
    Dashed dashed;
    int at = 0;  // argv[0] is the program itself
};

}  // namespace app
