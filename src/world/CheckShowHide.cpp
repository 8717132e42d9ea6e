/*
 * Switches a land's node on or off as the hero crosses a radius around this object.
 */
#include "world/CheckShowHide.h"

#include "core/GameController.h"
#include "player/PlayerController.h"
#include "platform/scene/Node.h"
#include "world/LandControl.h"

namespace game {

void CheckShowHide::Update(float /*dt*/) {
    if (landControl == nullptr || !landControl->CanShowHide()) return;
    auto* gc = GameController::ins;
    if (gc == nullptr || gc->player == nullptr || gc->player->main == nullptr) return;
    float distance = platform::Vector3::Distance(gc->player->main->Position(), GetNode().Position());
    if (distance <= radiusCheck) {
        // The flag limits SetActive to the crossings: with a radius of 40, coming from 41 to
        // exactly 40 switches the land on once.
        if (!show) {
            show = true;
            landControl->GetNode().SetActive(true);
        }
    } else if (show) {
        show = false;
        landControl->GetNode().SetActive(false);
    }
}

}  // namespace game
