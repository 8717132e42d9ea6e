#pragma once

#include "platform/math/Vector3.h"
#include "platform/pool/Template.h"
#include "platform/render/ModelPart.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

namespace game {

class BattleArea;
class PlayerController;

// A treasure box left by a cleared battle area. It jumps out of the last beaten
// monster, and if the hero is free when it lands he opens it at once; otherwise it
// stays on the ground, spinning, until he walks up to it free. A box left waiting
// does not hold up the taming of its area's beaten monsters.
class TreasureBox : public platform::Behaviour {
public:
    platform::Node* model = nullptr;  // turned and spun
    float speedRotate = 90.0f;        // the model turns speedRotate / 3 degrees a second
    int coin = 0;                     // the coins that fell in the battle that left it
    static constexpr float OpenReach = 1.5f;  // how near a waiting box the hero opens it, across the ground

    // The box template (GameController.treasureBoxPrefab) and the look it shares
    // with its 3D preview.
    static platform::Template CreatePrefab();
    static platform::ModelParts Look();

    void OnSpawn(PlayerController* player, BattleArea* battle, int coinFall);
    // The landing jump, next to originPos.
    void Fall(platform::Vector3 originPos);
    bool CanOpen() const { return canOpen; }
    // The area that left it, while its map is loaded.
    BattleArea* Area() const;

    void Update(float dt) override;
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::World; }

private:
    void Landed();
    bool HeroFree() const;
    void Open();

    bool canOpen = false;
    PlayerController* target = nullptr;
    platform::NodeRef _battleArea;  // lives in the map scene
};

}  // namespace game
