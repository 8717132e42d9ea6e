#pragma once

#include "platform/scene/Behaviour.h"

namespace platform::ui {

// Fades and gates a whole subtree of widgets at once. Groups nest: alphas
// multiply, and interactable / blocksRaycasts are off when any group above says
// so (unless ignoreParentGroups). A black fade overlay is a full-screen Image under
// a CanvasGroup whose alpha a tween animates.
//
//   auto& group = panel->AddComponent<ui::CanvasGroup>();
//   group.alpha = 0.5f;        // everything below drawn half transparent
//   group.interactable = false; // buttons below ignore presses but still block them
//   group.blocksRaycasts = false; // presses fall through to what lies beneath
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;  // 0 transparent .. 1 opaque
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    UpdateGroup Group() const override { return UpdateGroup::UI; }
};

}  // namespace platform::ui
