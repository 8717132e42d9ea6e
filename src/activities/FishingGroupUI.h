#pragma once

#include "data/GroupMap.h"
#include "platform/pool/Template.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace platform {
class Node;
class Scene;
}  // namespace platform

namespace game {

class BoxMonsterMap;
class DataMyCollection;
class MonsterData;

// The monsters that can be fished, as a row of species boxes on the map screen:
// black shapes until a species is owned.
class FishingGroupUI : public platform::Behaviour {
public:
    GroupMap groupMap = GroupMap::Fishing;

    // Builds the group's title and box row in `container` (the map screen's place for it).
    static FishingGroupUI& Create(platform::Scene& scene, platform::Node* container);

    // Builds the boxes, once, when the map screen is set up.
    void Init();
    // Shows each box as the collection now stands.
    void UpdateInfo();

    const std::vector<BoxMonsterMap*>& Boxes() const { return allMonsterInMaps; }

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }

private:
    platform::Template boxMonsterPrefab;
    platform::Node* parent = nullptr;
    platform::Node* parent2 = nullptr;  // a second row the layout never needed
    std::vector<MonsterData*> dataMonster;
    std::vector<DataMyCollection>* dataCollection = nullptr;
    std::vector<BoxMonsterMap*> allMonsterInMaps;
};

}  // namespace game
