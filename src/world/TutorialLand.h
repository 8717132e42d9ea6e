#pragma once

#include "world/LandControl.h"

namespace game {

// The land where the tutorial runs (land 0 of the first map). Its gates stay
// hidden until the tutorial has reached the step that opens a new land.
class TutorialLand : public LandControl {
public:
    void FirstLand() override;
};

}  // namespace game
