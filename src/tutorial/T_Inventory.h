#pragma once

#include "tutorial/TutorialNode.h"

#include <string>

namespace game {

// The step that shows a tamed monster in the collection. It remembers which
// monster (kept under keySavePet), so the overlay can open the collection on it
// after a restart.
class T_Inventory : public TutorialNode {
public:
    std::string keySavePet = "PetInventoryTutorial";
    int idPet = -1;

    void SetPet(int id) {
        idPet = id;
        platform::Prefs::SetInt(keySavePet, id);
    }
    int LoadPet() {
        idPet = platform::Prefs::GetInt(keySavePet, idPet);
        return idPet;
    }
};

}  // namespace game
