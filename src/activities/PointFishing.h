#pragma once

#include "platform/scene/Behaviour.h"

namespace game {

class LandControl;

// A fishing point at a land's water edge, with its trigger volume. It offers fishing
// only while the land's fishing area is empty: a fished monster standing there must
// be beaten first.
class PointFishing : public platform::Behaviour {
public:
    LandControl* landOwen = nullptr;

    // The HUD's fishing button was pressed here.
    void StartFishing();
    // Whether the land's fishing area is empty, so fishing may start.
    bool CanFish() const;

    void OnTriggerEnter(platform::Node& other) override;
    void OnTriggerExit(platform::Node& other) override;

private:
    // Set when fishing starts; nothing reads them, the fishing area alone decides.
    float timeReFishing = 0.0f;  // seconds
    bool coolDown = false;
};

}  // namespace game
