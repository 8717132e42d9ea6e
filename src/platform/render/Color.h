#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Linear-ish RGBA in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;

    // "#rrggbb" or "#rrggbbaa"; nothing for anything else.
    static std::optional<Color> FromHex(std::string_view text);
    static constexpr Color Rgb(uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
};

}  // namespace platform
