#pragma once

#include "tutorial/TutorialNode.h"

namespace platform {
class Node;
}

namespace game {

// The step that opens the first new land through its gate; its hint shows while it runs.
class T_UnlockNew : public TutorialNode {
public:
    platform::Node* unlockNew = nullptr;

    void Load() override;
    void Start() override;
    void End() override;
};

}  // namespace game
