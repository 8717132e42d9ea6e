/*
 * Turns a goal given as text into autoplay options: the text is split at its first colon, and the
 * part after it goes through a strict whole-number helper unless it is the word "all" for lands.
 */
#include "autoplay/AutoplayOptions.h"

#include <charconv>

namespace autoplay {

namespace {

std::optional<int> Whole(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12x" reads as 12 without an error, but stops short of the end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<AutoplayOptions> AutoplayOptions::ParseUntil(std::string_view text, AutoplayOptions base) {
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view kind = text.substr(0, colon), value = text.substr(colon + 1);
    if (kind == "lands" && value == "all") {
        base.until = Until::Lands;
        return base;
    }
    auto n = Whole(value);
    if (!n || *n < 1) return std::nullopt;
    if (kind == "map") base.until = Until::Map;
    else if (kind == "minutes") base.until = Until::Minutes;
    else return std::nullopt;
    base.value = *n;
    return base;
}

}  // namespace autoplay
