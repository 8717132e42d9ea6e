/*
 * Turns a press into a world point and moves the markers there, looking up the render camera on
 * the first press and keeping it for later ones.
 */
#include "ui/TapToFire.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/WidgetList.h"

namespace game {

void TapToFire::OnPointerDown(const platform::ui::PointerData& data) {
    auto* input = GetScene().GetFacility<platform::Input>();
    if (cameraM == nullptr) cameraM = platform::ui::WidgetList::FindRenderCamera(GetScene());
    // With the camera, rect or the input facility absent, neither marker moves.
    if (cameraM == nullptr || rect == nullptr || input == nullptr) return;
    rect->SetPosition(cameraM->ScreenToWorldPoint({data.screen.x, data.screen.y, 1.0f}, input->ScreenSize()));
    if (test != nullptr) test->SetPosition(rect->Position());
}

}  // namespace game
