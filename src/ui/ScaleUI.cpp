/*
 * Multiplies the node's scale by a ratio taken from the screen size, so a scale set while building
 * keeps its proportion.
 */
#include "ui/ScaleUI.h"

#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/MultiUI.h"

namespace game {

void ScaleUI::Start() {
    auto* input = GetScene().GetFacility<platform::Input>();
    if (input == nullptr) return;
    ratio = MultiUI::Ratio(input->ScreenSize(), baseWidth, baseHeight);
    GetNode().SetLocalScale(GetNode().LocalScale() * ratio);
}

}  // namespace game
