#pragma once

#include "platform/pool/Template.h"
#include "platform/scene/Behaviour.h"

#include <functional>

namespace platform {
class Node;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace platform

namespace game {

class EnemyMonster;

// The marker over a beaten monster that waits to be tamed: a bobbing "Tame" label
// and a heart that fills while the hero tames it.
class TamePointer : public platform::Behaviour {
public:
    platform::ui::Image* imgHeartFill = nullptr;  // fill amount 0 … 1: the taming progress
    platform::Node* heartObj = nullptr;           // pops in and out
    platform::Node* tameObj = nullptr;            // turned to face the camera

    // The marker template (GameController.pointerTamePrefab).
    static platform::Template CreatePrefab();

    void OnSpawn(EnemyMonster* enemyMonster);
    // Fills the heart (1 s), pops it (0.2 s up, 0.3 s away), rests 0.5 s, then `complete`.
    void FillHeart(std::function<void()> complete);
    float HeartFill() const;
    void SetTameRect(platform::ui::RectTransform* rect) { tameRect = rect; }

    void Update(float dt) override;

private:
    float speed = 5.0f;      // of the label's bob, radians per second
    float distance = 10.0f;  // the bob's height, canvas units
    platform::ui::RectTransform* tameRect = nullptr;
};

}  // namespace game
