#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Parsing JSON text that comes from outside the program (preferences, content,
// scenes, the save tool's input) with a bound on nesting: the library builds and
// frees documents recursively, so a file nested a hundred thousand levels deep
// would otherwise exhaust the stack. Numbers too large for a double are errors
// too, as they are for the library's own parser, but reported here, not thrown.
class JsonText {
public:
    // Far deeper than any file of ours needs (scenes nest about a dozen levels).
    static constexpr size_t MaxDepth = 128;

    // False, with the reason in `error`, when the text is not JSON ("line:column:
    // JSON syntax error: ..."), holds a number out of range, or nests deeper than
    // maxDepth.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error, size_t maxDepth = MaxDepth);

    // The line and column of a byte offset, as "line:column".
    static std::string Position(std::string_view text, size_t offset);
};

}  // namespace platform
