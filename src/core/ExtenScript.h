#pragma once

#include "platform/math/Random.h"

#include <optional>
#include <vector>

namespace game {

class ExtenScript {
public:
    // An element at a uniformly random index, or nothing for an empty list. Used to pick
    // fight targets, so it draws from the game's seeded random source.
    template <typename T>
    static std::optional<T> Rand(const std::vector<T>& list, platform::Random& random) {
        if (list.empty()) return std::nullopt;
        return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
    }
};

}  // namespace game
