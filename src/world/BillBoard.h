#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class Camera;
}

namespace game {

// Keeps a panel in the world parallel to the screen, whichever way the camera
// looks: it faces along the main camera's forward direction every late tick.
class BillBoard : public platform::Behaviour {
public:
    void Start() override;
    void LateUpdate(float dt) override;
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }

private:
    platform::Camera* cam = nullptr;
};

}  // namespace game
