#pragma once

#include "tutorial/TutorialNode.h"

#include <string>

namespace game {

class MonsterData;
class Tu_Invetory;

// The step that shows a tamed monster in the collection. It remembers which
// monster (kept under keySavePet), so the overlay can open the collection on it
// after a restart.
class T_Inventory : public TutorialNode {
public:
    Tu_Invetory* invetory = nullptr;
    int idPet = 0;
    std::string keySavePet = "PetInventoryTutorial";

    void Load() override;
    void Start() override;
    void End() override;

    // Marks the step begun without showing anything: the tame popup offers the
    // collection, and pressing it shows the overlay.
    void SetPet(int id);
    int LoadPet();
    MonsterData* LoadPetData();
};

}  // namespace game
