#pragma once

#include "platform/pool/Template.h"
#include "platform/scene/Behaviour.h"

#include <functional>

namespace platform {
class Node;
}

namespace game {

class EnemyMonster;

// The marker over a beaten monster that waits to be tamed. So far it binds itself
// to the monster and plays the heart's fill; its label and camera facing come
// with the taming.
class TamePointer : public platform::Behaviour {
public:
    platform::Node* heartObj = nullptr;  // pops in and out
    float heartFill = 0.0f;              // the taming progress, 0 … 1

    // The marker template (GameController.pointerTamePrefab).
    static platform::Template CreatePrefab();

    void OnSpawn(EnemyMonster* enemyMonster);
    // Fills the heart (1 s), pops it (0.2 s up, 0.3 s away), rests 0.5 s, then `complete`.
    void FillHeart(std::function<void()> complete);
};

}  // namespace game
