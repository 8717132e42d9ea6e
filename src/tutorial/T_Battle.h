#pragma once

#include "tutorial/TutorialNode.h"

namespace platform {
class Node;
}

namespace game {

// The first battle: an arrow points the way until the fight begins.
class T_Battle : public TutorialNode {
public:
    platform::Node* arrow = nullptr;

    void Load() override;
    void Start() override;
    void Running() override;
};

}  // namespace game
