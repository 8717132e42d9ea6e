#pragma once

#include "ui/ControlUI.h"
#include "ui/ScreenAds.h"

#include <vector>

namespace platform {
class Node;
class Scene;
namespace ui {
class Button;
class ModelView;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

namespace game {

class MonsterData;

// The taming popup: the new monster turning in its 3D frame, its name, and what to
// do with it — into the squad, into the collection, or evolved at once for a video.
// While the collection step of the tutorial has not begun it offers one choice
// only: with a free slot the monster is already in the squad and there is only the
// close button; without one, only the way to the collection.
class PopTame : public ControlUI {
public:
    PopTame() { menuPopup = MenuPopup::Tame; }

    platform::Node* imgPet = nullptr;               // the 3D frame that pops in
    platform::ui::ModelView* modelPet = nullptr;    // draws the preview stage
    platform::ui::Text* txtName = nullptr;
    // Under the name on a first taming, saying where the monster went.
    platform::ui::Text* txtNote = nullptr;
    platform::ui::RectTransform* rectAddTeam = nullptr;         // "BtnAddTeam"
    platform::ui::RectTransform* btnHideFirst = nullptr;        // "BtnClose"
    platform::ui::RectTransform* rectSendCollection = nullptr;  // "BtnCollection"
    platform::ui::RectTransform* btnEvolve = nullptr;           // "BtnEvolve"
    platform::Node* starFall = nullptr;             // the falling stars of a hatched egg
    ScreenAds ads;

    // Builds the popup's widgets under `parent`, hidden until it is shown.
    static PopTame& Create(platform::Scene& scene, platform::Node* parent);

    void ShowTame(MonsterData& monsterData, bool hasStarFall);
    bool HasSlotEmpty() const;
    void AddToTeam();
    void FirstAddToTeam();
    void SendToCollection();
    void Evolve();
    // Closes the popup and gives the hero back.
    void Hide();
    void ShowInventoryTutorial();

    MonsterData* MonsterTame() const { return monsterTame; }

    void ActiveShow(bool value) override;
    void Update(float dt) override;

private:
    // Puts the species into the first unlocked, empty squad slot; false when none.
    bool PutInFreeSlot();
    void OpenInventoryOn(MonsterData* species);

    MonsterData* monsterTame = nullptr;
    std::vector<platform::Node*> stars;
};

}  // namespace game
