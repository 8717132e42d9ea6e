#pragma once

#include "data/GroupMap.h"
#include "platform/math/Vector2.h"
#include "platform/pool/Template.h"
#include "platform/render/Color.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace platform {
class Node;
namespace ui {
class Button;
class Graphic;
class RectTransform;
}  // namespace ui
}  // namespace platform

namespace game {

class BoxMonsterMap;
class DataMyCollection;
class MonsterData;

// One world map's panel on the map screen: its picture, the marks that say where
// the hero is and where he may go, and the species of its home group. Tapping it
// travels there.
class MapGroupUI : public platform::Behaviour {
public:
    int idMap = 1;                      // the map's GameManager::mapChoice value ("Map" + idMap)
    GroupMap groupMap = GroupMap::None;  // the group whose species are listed
    std::vector<BoxMonsterMap*> allMonsterInMaps;  // in the group's species order
    platform::Template boxPetPrefab;    // one species box
    platform::Node* parent = nullptr;   // the boxes are made here
    std::vector<MonsterData*> dataMonster;           // the group's species
    std::vector<DataMyCollection>* dataCollection = nullptr;  // the player's records
    platform::ui::Graphic* imgMap = nullptr;  // the picture, tinted
    platform::Node* imgPoint = nullptr;       // "the hero is here"
    platform::Node* imgHoiCham = nullptr;     // the question mark of a map out of reach
    platform::ui::RectTransform* imgGo = nullptr;  // the bobbing arrow of a map in reach
    platform::ui::Button* btnSelect = nullptr;
    platform::Vector2 boxStep{130.0f, 130.0f};  // canvas units from one species box to the next
    int boxesPerRow = 4;
    float speed = 5.0f;      // radians of the bob per second
    float distance = 10.0f;  // canvas units the arrow bobs up and down

    // Makes the species boxes; again after a second call, never twice over.
    void Init();
    void OnShow();
    void SetColor(platform::Color c);
    void SetPoint(bool currentMap, bool canGo);
    void SelectMap();

    void Update(float dt) override;
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
