#pragma once

#include "platform/render/ModelPart.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class Node;
namespace ui {
class ModelView;
class Text;
}  // namespace ui
}  // namespace platform

namespace game {

struct MySquad;

// The look of a squad slot still locked, or of a species not owned yet (its
// silhouette).
class Lock : public platform::Behaviour {
public:
    platform::ui::Text* txtNeedPet = nullptr;   // the level the best pet must reach
    platform::Node* needPet = nullptr;          // shown while that level is not reached
    platform::Node* canUnlock = nullptr;        // shown when the slot may be opened; holds its button
    platform::ui::ModelView* imgPet = nullptr;  // the silhouette of a species not owned

    // "Lv.{best}/{required}"; `levelHighest` is already the shown level.
    void SetInfoNeed(int levelHighest, const MySquad& mySquad);
    void EnoughPetUnlock(bool enough);
    void SetImagePet(const platform::ModelParts& image);
    void Active(bool value);

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
