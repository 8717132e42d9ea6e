#pragma once

#include "ui/BoxPet.h"

namespace game {

// The box of one species in the collection.
class BoxCollection : public BoxPet {
public:
    // Picks an owned species for the squad; a species not owned does nothing.
    void SelectPet() override;
};

}  // namespace game
