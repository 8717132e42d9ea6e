/*
 * Covers the screen in black while a map is exchanged and then clears it again. OnShow turns the
 * overlay on and starts IeShow, which waits for the caller's routine, runs the callbacks at fixed
 * points and turns the overlay off. Fade supplies the tweens that IeShow waits on, and imgDark's
 * alpha is the one value they change.
 */
#include "ui/UILoadScene.h"

#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
// Over every screen, the loading screen included; only the wipes draw above it.
constexpr int SortOrder = 60;
}  // namespace

UILoadScene& UILoadScene::Create(platform::Scene& scene, platform::Node* parent) {
    namespace ui = platform::ui;
    platform::Node* root = scene.CreateNode("LoadScene", parent);
    root->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    auto& fade = root->AddComponent<UILoadScene>();
    platform::Node* dark = scene.CreateNode("imgDark", root);
    dark->AddComponent<ui::RectTransform>().Stretch();
    fade.imgDark = &dark->AddComponent<ui::CanvasGroup>();
    fade.imgDark->alpha = 0.0f;
    // The black also takes every tap, so nothing is pressed while the map changes.
    platform::Node* black = scene.CreateNode("Black", dark);
    black->AddComponent<ui::RectTransform>().Stretch();
    black->AddComponent<ui::Image>().color = platform::Color::Rgb(0x000000);
    // Just the overlay goes off, not root, which has to stay active to run the routine.
    dark->SetActive(false);
    return fade;
}

void UILoadScene::ActiveShow(bool value) {
    if (imgDark != nullptr) imgDark->GetNode().SetActive(value);
}

bool UILoadScene::Showing() const { return imgDark != nullptr && imgDark->GetNode().ActiveSelf(); }

float UILoadScene::Alpha() const { return imgDark != nullptr ? imgDark->alpha : 0.0f; }

void UILoadScene::OnShow(platform::RoutineHandle c, std::function<void()> onDark, std::function<void()> complete) {
    ActiveShow(true);
    // The callbacks are moved into the routine's own parameters, so they stay alive across its
    // waits after this call has returned.
    StartRoutine(IeShow(c, std::move(onDark), std::move(complete)));
}

platform::TweenHandle UILoadScene::Fade(float to, float duration) {
    platform::ui::CanvasGroup* group = imgDark;
    if (group == nullptr) {
        // No overlay to fade: the wait still lasts as long.
        return GetScene().GetTweens().DelayedCall(duration, [] {}).Handle();
    }
    return GetScene()
        .GetTweens()
        .Float([group] { return group->alpha; }, [group](float v) { group->alpha = v; }, to, duration)
        .SetTarget(group)
        .Handle();
}

platform::Routine UILoadScene::IeShow(platform::RoutineHandle c, std::function<void()> onDark,
                                      std::function<void()> complete) {
    auto& tweens = GetScene().GetTweens();
    if (imgDark != nullptr) imgDark->alpha = 1.0f;
    // Alpha is already 1, so this tween changes nothing visible and serves as a timer for the
    // shortest dark time. If c ends after 0.1 s, the wait below lasts about 0.2 s more; if c takes
    // 2 s, the tween is long over and the wait is skipped.
    const platform::TweenHandle fadeIn = Fade(1.0f, FadeInTime);
    if (c) co_await platform::WaitFor(c);
    else co_await platform::NextFrame();
    if (tweens.IsActive(fadeIn)) co_await platform::Until([&tweens, fadeIn] { return !tweens.IsActive(fadeIn); });
    if (onDark) onDark();
    const platform::TweenHandle fadeOut = Fade(0.0f, FadeOutTime);
    co_await platform::Until([&tweens, fadeOut] { return !tweens.IsActive(fadeOut); });
    // Runs before the overlay is switched off, so Showing() is still true inside the callback.
    if (complete) complete();
    ActiveShow(false);
}

}  // namespace game
