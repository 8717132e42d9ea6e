#pragma once

#include <optional>
#include <vector>

namespace game {

// A list field of a save record. Save files keep the difference between an empty
// list and no list at all (an egg table that was never filled), so records do too.
template <typename T>
using NullableList = std::optional<std::vector<T>>;

}  // namespace game
