/*
 * Walks from a node up to its canvas and combines the enabled groups afresh on each call, with
 * nothing cached between calls.
 */
#include "platform/ui/CanvasGroupState.h"

#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace platform::ui {

CanvasGroupState CanvasGroupState::Of(const Node& node) {
    CanvasGroupState state;
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        if (const auto* group = n->GetComponent<CanvasGroup>(); group && group->Enabled()) {
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            if (group->ignoreParentGroups) break;
        }
        // Tested after the group, so a group on the canvas's node still applies.
        if (n->GetComponent<Canvas>() != nullptr) break;
    }
    return state;
}

}  // namespace platform::ui
