#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class Node;
}

namespace game {

// The teleport gate that leads on from a map: walking in unlocks map mapNext and
// opens the map choice. So far it carries what the map scene sets; the teleport
// itself comes with the gates.
class GateTele : public platform::Behaviour {
public:
    int mapNext = 0;                      // index in GameManager's maps of the map it unlocks
    platform::Node* zoneBasic = nullptr;  // the zone effect shown while teleporting
    bool canTele = true;
};

}  // namespace game
