#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class Node;
class Scene;
namespace ui {
class Text;
}
}  // namespace platform

namespace game {

// A developer's panel of a development run (--dev): an interstitial, a rewarded
// video (an earned one writes a random number into the panel's text, so each
// reward is seen) and the remote interval in the log.
class TestAds : public platform::Behaviour {
public:
    platform::ui::Text* text = nullptr;

    // Builds the panel at the left edge of the screen under `parent`.
    static TestAds& Create(platform::Scene& scene, platform::Node* parent);

    void BtnShowInterstitialAds();
    void BtnShowRewardedAds();
    void BtnTest();

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
