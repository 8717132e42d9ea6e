#include "ui/UILoadScene.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace game {

void UILoadScene::ActiveShow(bool value) {
    if (imgDark != nullptr) imgDark->SetActive(value);
}

bool UILoadScene::Showing() const { return imgDark != nullptr && imgDark->ActiveSelf(); }

void UILoadScene::OnShow(platform::RoutineHandle c, std::function<void()> onDark, std::function<void()> complete) {
    ActiveShow(true);
    running = StartRoutine(IeShow(c, std::move(onDark), std::move(complete)));
}

platform::Routine UILoadScene::IeShow(platform::RoutineHandle c, std::function<void()> onDark,
                                      std::function<void()> complete) {
    auto& tweens = GetScene().GetTweens();
    alpha = 1.0f;
    auto fadeIn = tweens.Float([this] { return alpha; }, [this](float v) { alpha = v; }, 1.0f, 0.3f).Handle();
    if (c) co_await platform::WaitFor(c);
    else co_await platform::NextFrame();
    if (tweens.IsActive(fadeIn)) co_await platform::Until([&tweens, fadeIn] { return !tweens.IsActive(fadeIn); });
    if (onDark) onDark();
    auto fadeOut = tweens.Float([this] { return alpha; }, [this](float v) { alpha = v; }, 0.0f, 0.5f).Handle();
    co_await platform::Until([&tweens, fadeOut] { return !tweens.IsActive(fadeOut); });
    if (complete) complete();
    ActiveShow(false);
}

}  // namespace game
