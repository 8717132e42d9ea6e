#pragma once

#include <optional>
#include <string_view>

namespace platform::services {

// How the local ad network answers. Without a person at the screen the answer is
// scripted, so tests and bots know what a video will do; with one, our own
// sponsored overlay plays and the person decides.
enum class AdPolicy {
    None,        // nothing ever loads: no video, no interstitial, no banner
    Reward,      // every ad plays to its end; every rewarded video rewards
    CloseEarly,  // every ad is closed before its end; no rewarded video rewards
    Overlay,     // the sponsored overlay, played by whoever is at the screen
};

// "reward", "none", "close-early" or "overlay" (the programs' --ads values).
inline std::optional<AdPolicy> ParseAdPolicy(std::string_view text) {
    if (text == "overlay") return AdPolicy::Overlay;
    if (text == "reward") return AdPolicy::Reward;
    if (text == "none") return AdPolicy::None;
    if (text == "close-early") return AdPolicy::CloseEarly;
    return std::nullopt;
}

}  // namespace platform::services
