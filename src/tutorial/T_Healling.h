#pragma once

#include "tutorial/TutorialNode.h"

namespace platform {
class Node;
}

namespace game {

// The step that sends the hero to a healing point; its hint shows while it runs.
class T_Healling : public TutorialNode {
public:
    platform::Node* healling = nullptr;

    void Load() override;
    void Start() override;
    void End() override;
};

}  // namespace game
