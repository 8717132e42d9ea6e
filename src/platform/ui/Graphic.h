#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Behaviour.h"

namespace platform::ui {

class RectTransform;

// Something drawn in a widget's rectangle (an Image or a Text). Put it on a node
// that has a RectTransform. The drawn colour is color × stateTint × the alpha of
// the CanvasGroups above.
//
// raycastTarget decides whether the graphic catches pointers: a catching graphic
// takes the press even without a button on it (a panel's background keeps taps
// from reaching the game behind it).
class Graphic : public Behaviour {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Set by a Button or Slider to show pressed / disabled states.
    Color stateTint{1, 1, 1, 1};

    UpdateGroup Group() const override { return UpdateGroup::UI; }
    RectTransform* Rect() const;
};

}  // namespace platform::ui
