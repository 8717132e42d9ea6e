/*
 * Splits the group lookup in two: Find records which groups lie above a node, and Of combines
 * their present flags, nearest first.
 */
#include "platform/ui/CanvasGroupChain.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace platform::ui {

void CanvasGroupChain::Find(const Node& node) {
    const uint64_t now = node.GetScene().StructureVersion();
    groups.clear();
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        if (const auto* group = n->GetComponent<CanvasGroup>()) groups.push_back(group);
        // Stops after the canvas's own node, whose group still counts.
        if (n->GetComponent<Canvas>() != nullptr) break;
    }
    from = &node;
    version = now;
}

CanvasGroupState CanvasGroupChain::Of(const Node& node) {
    if (!Found(node)) Find(node);
    CanvasGroupState state;
    for (const CanvasGroup* group : groups) {
        // Disabled groups stay in the list, so their ignoreParentGroups must not end the loop
        // either.
        if (!group->Enabled()) continue;
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        if (group->ignoreParentGroups) break;
    }
    return state;
}

}  // namespace platform::ui
