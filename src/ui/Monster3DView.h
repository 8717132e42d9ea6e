#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "ui/TypeView3D.h"

namespace game {

class MonsterData;

// The component on the root of every 3D preview model (the taming popup, evolution,
// the fishing catch, the treasure box). Whoever hands the model out places it under
// the preview's stage node and calls one of the OnSpawn operations; a widget's
// ModelView then draws the stage, so the model's local place and turn are what the
// player sees.
class Monster3DView : public platform::Behaviour {
public:
    TypeView3D typeView3D = TypeView3D::Tame;
    float speedRotate = 180.0f;  // the model turns speedRotate / 6 degrees a second
    bool canRotate = false;      // cleared at every spawn

    // A monster's model: the species' placement offset for that form, facing the viewer.
    void OnSpawnTame(const MonsterData& monsterData, bool evolve);
    void OnSpawnFishing(const MonsterData& monsterData, bool evolve);
    // The treasure box sits at the stage's centre.
    void OnSpawnTreasure();

    // Degrees the model has turned about its vertical axis since it was placed.
    float Turned() const { return turned; }

    void Update(float dt) override;
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }

private:
    void Place(platform::Vector3 localPosition);

    float turned = 0.0f;
};

}  // namespace game
