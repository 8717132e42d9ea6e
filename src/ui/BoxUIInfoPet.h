#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class Node;
class Scene;
namespace ui {
class Button;
class Image;
class ModelView;
}  // namespace ui
}  // namespace platform

namespace game {

class DataMyCollection;
class HealthBar;
class MonsterData;
class Pet;

// One squad box of the HUD: the pet's icon in a frame that tells rare and evolved
// apart, its health, a cross once it is beaten, and a marker when it can evolve.
// The whole box is its evolve button. Every widget may be unset (a box built
// without its tree in a test).
class BoxUIInfoPet : public platform::Behaviour {
public:
    int indexSquad = 0;                       // the squad slot this box shows
    platform::Node* imgEvolve = nullptr;      // shown while the pet can evolve
    platform::Node* deadX = nullptr;          // the cross over a beaten pet's icon
    platform::ui::ModelView* imgPet = nullptr;  // the icon: the pet's model, drawn small
    platform::ui::Image* imgBorder = nullptr;   // the frame
    HealthBar* healthBar = nullptr;
    Pet* pet = nullptr;
    MonsterData* monsterData = nullptr;
    DataMyCollection* dataMyCollection = nullptr;
    platform::ui::Button* btnEvolve = nullptr;

    // Builds a box named "BoxUIInfoPet <index>" under `parent`, hidden.
    static BoxUIInfoPet& Create(platform::Scene& scene, platform::Node* parent, int index);

    // Shows `mPet`: its icon, its health from its record, beaten or not, its frame
    // and whether it can evolve.
    void UpdateInfo(Pet* mPet);
    void CheckDead();
    // Frame 0 normal, 1 rare, 2 evolved and rare, 3 evolved.
    void SetBorderPet(bool rare, bool evolve);
    static int BorderIndex(bool rare, bool evolve) { return evolve ? (rare ? 2 : 3) : (rare ? 1 : 0); }
    void CheckEvolve();
    void Active(bool value);
    // The first time a squad pet can evolve, the evolve tutorial puts its overlay
    // on this box.
    void CheckTutorial();
    // The box's evolve button. Only a pet that can evolve gets anywhere; the popup
    // it opens comes with evolution.
    void Evolve();

    bool DeadShown() const;
    bool EvolveShown() const;
    int Border() const { return border; }

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }

private:
    bool CanEvolve() const;
    int border = 0;
    bool deadShown = false;
    bool evolveShown = false;
};

}  // namespace game
