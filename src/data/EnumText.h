#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

// Shared by the enumeration parsers: designer text may name a value or give its
// number, as the catalogue text always allowed. Numbers must be one of the listed values.
template <typename E, size_t N>
std::optional<E> EnumFromText(std::string_view text, const std::pair<std::string_view, E> (&names)[N]) {
    for (const auto& [name, value] : names) {
        if (name == text) return value;
    }
    int number = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    for (const auto& entry : names) {
        if (static_cast<int>(entry.second) == number) return entry.second;
    }
    return std::nullopt;
}

template <typename E, size_t N>
std::string_view EnumName(E value, const std::pair<std::string_view, E> (&names)[N]) {
    for (const auto& [name, entry] : names) {
        if (entry == value) return name;
    }
    return {};
}

}  // namespace game
