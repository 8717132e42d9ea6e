/*
 * Builds the two message layouts for content errors; both functions return the error instead of
 * throwing it, so the caller writes the throw.
 */
#include "data/ContentError.h"

#include <fmt/format.h>

namespace game {

ContentError ContentError::At(const std::string& file, int line, int column, const std::string& what) {
    return ContentError(fmt::format("{}:{}:{}: {}", file, line, column, what));
}

ContentError ContentError::Field(const std::string& file, const std::string& field, const std::string& what) {
    return ContentError(fmt::format("{}: {}: {}", file, field, what));
}

}  // namespace game
