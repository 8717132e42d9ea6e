/*
 * Reads the safe area and the screen size from the input facility and hands both to the node's own
 * rectangle; lacking either, it leaves the layout untouched.
 */
#include "ui/SafeAreaFitter.h"

#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace game {

void SafeAreaFitter::Start() {
    auto* input = GetScene().GetFacility<platform::Input>();
    auto* rect = GetNode().GetComponent<platform::ui::RectTransform>();
    if (input == nullptr || rect == nullptr) return;
    const platform::Input::SafeArea safe = input->GetSafeArea();
    rect->FitSafeArea(safe.x, safe.y, safe.width, safe.height, input->ScreenSize());
}

}  // namespace game
