#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class Node;
}

namespace game {

// The teleport gate that leads on from a map: walking in unlocks map mapNext on the
// map screen, the hero vanishes in his teleport and the map screen opens. It is
// armed again once he has walked out, so a busy hero can try again. One whose map
// comes before the hero's is the way back from a start land: it opens the map
// screen and unlocks nothing.
class GateTele : public platform::Behaviour {
public:
    int mapNext = 0;                      // index in GameManager's maps of the map it unlocks
    bool LeadsBack() const;
    platform::Node* zoneBasic = nullptr;  // the zone effect shown while teleporting
    bool canTele = true;

    void OnTriggerEnter(platform::Node& other) override;
    void OnTriggerExit(platform::Node& other) override;
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::World; }

private:
    platform::Routine IeTele();
};

}  // namespace game
