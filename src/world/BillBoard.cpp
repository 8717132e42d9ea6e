/*
 * Turns its node along the main camera's forward direction, using the camera fetched once in
 * Start; without one the rotation is left alone.
 */
#include "world/BillBoard.h"

#include "core/GameController.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"

namespace game {

void BillBoard::Start() {
    if (GameController::ins != nullptr) cam = GameController::ins->mainCam;
}

void BillBoard::LateUpdate(float) {
    if (cam == nullptr) return;
    GetNode().SetRotation(platform::Quaternion::LookRotation(cam->GetNode().Forward()));
}

}  // namespace game
