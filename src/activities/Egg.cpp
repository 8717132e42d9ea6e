#include "activities/Egg.h"

#include "platform/scene/Node.h"

namespace game {

void Egg::CheckEgg(LandControl* landControl, bool claim) {
    landOwen = landControl;
    claimed = claim;
    // A claimed egg is out of the world for good.
    GetNode().SetActive(!claim);
}

void Egg::Claim() {
    claimed = true;
    GetNode().SetActive(false);
}

}  // namespace game
