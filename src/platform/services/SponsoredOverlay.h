#pragma once

#include "platform/scene/Scene.h"

#include <functional>

namespace platform::ui {
class Text;
}

namespace platform::services {

// Our own full-screen ad: a card with a countdown over a dimmed screen, drawn
// with the interface widgets over everything else. It can be skipped once the
// countdown has run out; a rewarded one can also be closed at any time, which
// forgoes the reward.
//
// Widget names (for presses by name): "SponsoredAd/BtnSkip", "SponsoredAd/BtnClose".
class SponsoredOverlay {
public:
    enum class Kind { Interstitial, Rewarded, AppOpen };

    static constexpr float RewardedSeconds = 5.0f;
    static constexpr float InterstitialSeconds = 3.0f;
    static constexpr int SortOrder = 1000;  // over every screen and the banner

    // The countdown ran out (a rewarded one has earned its reward).
    std::function<void()> onCompleted;
    // The person left the ad; `completed` tells whether the countdown had run out.
    std::function<void(bool completed)> onClosed;

    void Show(Scene& scene, Kind kind);
    // Real seconds: the game's clock stands still while an ad covers it.
    void Tick(float realDt);
    bool Showing() const { return showing; }
    float Left() const { return left; }

private:
    void Build(Scene& scene);
    void Close();
    void Refresh();

    NodeRef root, skip, close, skipLabel;
    ui::Text* countdown = nullptr;  // lives as long as root
    ui::Text* skipText = nullptr;
    Kind kind = Kind::Interstitial;
    float left = 0.0f;
    bool showing = false;
    bool completed = false;
};

}  // namespace platform::services
