#pragma once

#include "tutorial/TutorialNode.h"

namespace game {

class Tu_DragMove;

// The first step: drag the joystick to walk.
class T_Move : public TutorialNode {
public:
    Tu_DragMove* dragMove = nullptr;

    void Load() override;
    void Start() override;
    void End() override;
};

}  // namespace game
