#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandler.h"

namespace platform {
class Camera;
class Node;
}  // namespace platform

namespace game {

// A test of tap positions: a tap on its rectangle becomes a world point one unit in
// front of the camera, and two markers are moved there. The game does not use it;
// it is built switched off.
class TapToFire : public platform::Behaviour, public platform::ui::PointerHandler {
public:
    platform::Node* test = nullptr;        // moved to where `rect` lands
    platform::Node* rect = nullptr;        // moved to the tapped point
    platform::Node* background = nullptr;  // left alone
    platform::Camera* cameraM = nullptr;   // turns the tap into a world point

    bool Interactable() const override { return IsActiveAndEnabled(); }
    void OnPointerDown(const platform::ui::PointerData& data) override;

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
