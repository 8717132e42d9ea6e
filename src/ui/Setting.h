#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Behaviour.h"
#include "ui/ScreenAds.h"

#include <array>
#include <string>

namespace platform {
class Node;
class Scene;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace ui
}  // namespace platform

namespace game {

// The settings panel of the play screen: a button slides it down with the music,
// sound and vibration switches and the privacy page. The switches are the
// preference keys "Music", "Sound" and "Vibra" (1 on, 0 off, on when absent),
// which the audio manager reads at every request. In a development run it also
// carries the test buttons.
class Setting : public platform::Behaviour {
public:
    // How a switch looks in each position: [0] off, [1] on.
    struct SwitchSprite {
        platform::Color color;
        std::string label;
    };
    using SwitchSprites = std::array<SwitchSprite, 2>;

    platform::ui::Button* btnSetting = nullptr;
    platform::ui::Image* musicImg = nullptr;
    platform::ui::Image* soundImg = nullptr;
    platform::ui::Image* vibraImg = nullptr;
    SwitchSprites musicSpirte;
    SwitchSprites soundSpirte;
    SwitchSprites vibraSpirte;
    platform::ui::RectTransform* groupSetting = nullptr;  // slid down from 500 (out of sight) to 0
    platform::ui::CanvasGroup* cvGroup = nullptr;
    platform::Node* bonusBoxTreasure = nullptr;  // a HUD element hidden while the panel is open
    platform::Node* blackPanel = nullptr;
    bool isShow = false;
    ScreenAds ads;
    // Opens the privacy-policy page (the ad manager's privacy call, once it has one).
    std::function<void()> showPrivacyPolicy;

    static constexpr float HiddenOffset = 500.0f;  // canvas units above the shown place
    static constexpr float SlideTime = 0.3f;        // seconds

    // Builds the panel under the play screen `parent`; with `dev` the test buttons too.
    static Setting& Create(platform::Scene& scene, platform::Node* parent, bool dev);

    void OnShow();
    void ClickSetting();
    void SetMusic();
    void SetSound();
    void SetVibra();
    void BtnPrivacy();
    void AddTien();
    void AddKey();

    // The play screen coming up closes the panel.
    void OnEnable() override;
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }

private:
    void Slide(float to, float alpha);
    void ShowSwitch(platform::ui::Image* image, const SwitchSprites& sprites, int value);
};

}  // namespace game
