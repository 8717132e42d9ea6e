#pragma once

namespace platform {
class Node;
}

namespace platform::ui {

// The combined effect of every CanvasGroup from a node up to its canvas.
struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    static CanvasGroupState Of(const Node& node);
};

}  // namespace platform::ui
