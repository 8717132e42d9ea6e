#pragma once

#include "platform/render/Color.h"
#include "platform/pool/Template.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class Node;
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

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
