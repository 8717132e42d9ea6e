#pragma once

#include <stdexcept>
#include <string>

namespace game {

// Designer data that cannot be used. The message names the file and the place in it:
// "path:line:column: what" for text files, "path: field: what" for JSON fields.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static ContentError At(const std::string& file, int line, int column, const std::string& what);
    static ContentError Field(const std::string& file, const std::string& field, const std::string& what);
};

}  // namespace game
