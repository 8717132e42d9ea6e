#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class Node;
}

namespace game {

// A parked bicycle: standing at it offers a ride; riding makes hero and pets
// faster until the next map change. Live only while its model is there.
class BicycleTrigger : public platform::Behaviour {
public:
    platform::Node* model = nullptr;  // the parked bicycle

    // The ride, after the rewarded video.
    void Drive();
    void OnTriggerEnter(platform::Node& other) override;
    void OnTriggerExit(platform::Node& other) override;
};

}  // namespace game
