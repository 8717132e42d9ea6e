#pragma once

#include "platform/math/Vector3.h"
#include "platform/pool/Template.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

#include <functional>

namespace platform {
class Node;
}

namespace game {

// One flying coin. Dropped by a beaten monster (or a box, or a gate opened by
// video) it bursts out, lands and then flies to the hero; leaving the hero for a
// gate it hops up and flies into the gate's marker. On arrival it pays its value
// through its callback and goes back to the coin pool.
class CoinFly : public platform::Behaviour {
public:
    static constexpr float SpinSpeed = -300.0f;      // degrees per second about the vertical
    static constexpr float FlyHeight = 0.5f;         // world units while flying
    static constexpr float ArriveDistance = 0.1f;    // world units
    static constexpr float DropSpeed = 10.0f;        // units per second, to the hero
    static constexpr float GateSpeed = 20.0f;        // units per second, into a gate
    static constexpr float DropSpread = 1.5f;        // world units around the drop point
    static constexpr float JumpTime = 0.5f;          // seconds of the landing hop
    static constexpr float RestTime = 0.5f;          // seconds on the ground before flying
    static constexpr float HopTime = 0.3f;           // seconds of the hop off the hero

    platform::Node* model = nullptr;       // spun every frame
    platform::NodeRef targetMove;  // where it flies: the hero, or a gate marker of the map
    float speedMove = DropSpeed;
    int valueCoin = 0;
    std::function<void()> completeMove;
    std::function<void(int)> completeMoveValue;
    bool canMove = false;
    bool canRotate = false;  // it has landed or started flying; the spin does not wait for it

    // The coin template (GameController.coinPrefab).
    static platform::Template CreatePrefab();

    // Bursts out of `originPos`, lands near it, rests, then flies to targetMove.
    void MonsterFall(platform::Vector3 originPos);
    // Hops off the hero and flies to targetMove.
    void PlayerFall(platform::Vector3 originPos);

    void Update(float dt) override;
};

}  // namespace game
