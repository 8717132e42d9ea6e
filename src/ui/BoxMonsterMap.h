#pragma once

#include "data/GroupMap.h"
#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/pool/Template.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <vector>

namespace platform {
class Node;
class Scene;
namespace ui {
class ModelView;
}
}  // namespace platform

namespace game {

class DataMyCollection;
class MonsterData;

// One species under a map's picture on the map screen: in colour once owned, a
// black shape while it is still to be found, an egg where it only hatches.
class BoxMonsterMap : public platform::Behaviour {
public:
    platform::ui::ModelView* imgMonsterBlack = nullptr;  // the species drawn all black
    platform::ui::ModelView* imgMonsterWhite = nullptr;  // the species in its colours
    platform::Node* egg = nullptr;                        // the egg mark

    void OnShow(const MonsterData& monsterData, const DataMyCollection& dataMyC);

    // The box's widgets: a rounded frame of `frame` colour and `size` canvas units,
    // hung from its parent's top left corner, with both pictures and the egg mark.
    static platform::Template Prefab(platform::Color frame, float size);

    // Makes again the boxes of a map group's species: the old `boxes` go, then one
    // box from `prefab` per species of `group` in the group's order, under `parent`,
    // box i `at(i)` canvas units from its corner. `species` and `records` are set to
    // what the boxes show, for ShowEach; without the game's data there are none.
    static void Refill(platform::Scene& scene, const platform::Template& prefab, platform::Node* parent, GroupMap group,
                       const std::function<platform::Vector2(int)>& at, std::vector<BoxMonsterMap*>& boxes,
                       std::vector<MonsterData*>& species, std::vector<DataMyCollection>*& records);
    // Shows box i as species i now stands in the player's records.
    static void ShowEach(const std::vector<BoxMonsterMap*>& boxes, const std::vector<MonsterData*>& species,
                         const std::vector<DataMyCollection>* records);

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
