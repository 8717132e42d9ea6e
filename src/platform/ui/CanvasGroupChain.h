#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasGroupState.h"

#include <cstdint>
#include <vector>

namespace platform::ui {

// CanvasGroupState::Of for a widget that asks every frame: the groups from its
// node up to its canvas are found once and looked for again only after the
// scene's tree or its behaviours changed; each answer then reads their flags.
class CanvasGroupChain {
public:
    CanvasGroupState Of(const Node& node);
    // Of(node).interactable alone: a button asks it for its tint every frame.
    bool Interactable(const Node& node) { return Interactable(node, node.GetScene().StructureVersion()); }
    // The same, for a caller that holds the scene's structure version already.
    bool Interactable(const Node& node, uint64_t structureVersion) {
        if (!Found(node, structureVersion)) Find(node);
        for (const CanvasGroup* group : groups) {
            if (!group->Enabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) break;
        }
        return true;
    }

private:
    bool Found(const Node& node) const { return Found(node, node.GetScene().StructureVersion()); }
    bool Found(const Node& node, uint64_t structureVersion) const { return from == &node && version == structureVersion; }
    void Find(const Node& node);

    std::vector<const CanvasGroup*> groups;  // the first group of each node with one, nearest first
    const Node* from = nullptr;
    uint64_t version = 0;
};

}  // namespace platform::ui
