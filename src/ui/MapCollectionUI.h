#pragma once

#include "data/GroupMap.h"
#include "platform/pool/Template.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace platform {
class Node;
}

namespace game {

class BoxPet;

// The collection boxes of one map group, a section of the collection list: a
// heading and a grid of one box per species of the group, in catalogue order.
class MapCollectionUI : public platform::Behaviour {
public:
    static constexpr int Columns = 4;
    static constexpr float BoxWidth = 230.0f;   // canvas units
    static constexpr float BoxHeight = 270.0f;
    static constexpr float Gap = 20.0f;
    static constexpr float HeadingHeight = 80.0f;

    GroupMap groupMap = GroupMap::None;
    std::vector<BoxPet*> allBoxPetsInMap;
    platform::Template boxPetPrefab;      // one collection box
    platform::Node* parent = nullptr;     // the boxes are made in here

    // Makes one box per species of the group (none when the group has no entry).
    void InitMonsterCollection();
    // The section's height with its boxes: none at all for an empty group.
    float Height() const;

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
