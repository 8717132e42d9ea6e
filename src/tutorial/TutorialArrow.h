#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

namespace game {

class MapController;

// The arrow in the world that goes with a tutorial hint: a bobbing arrow over the
// step's target in the map scene, and a flat one on the ground by the hero that
// turns to the target while it is still far. It lives on the hint's own node (on
// the play screen): while the hint shows the arrow is kept in whatever map is
// loaded, built again after a map change; when the hint goes, so does the arrow.
// Everything in the map scene is held through checked references, as a map
// change takes it all away.
class TutorialArrow : public platform::Behaviour {
public:
    enum class Aim { BattleArea, Gate, HealingPoint };

    static TutorialArrow& Add(platform::Node& hint, Aim aim);
    // The arrow's root node in the map scene: "TutorialArrowBattle", "TutorialArrowGate",
    // "TutorialArrowHealing".
    static const char* NodeName(Aim aim);

    // While the step shows: the arrow's root in the map scene and what it points at.
    platform::Node* Arrow() const { return arrow.Get(); }
    platform::Node* Target() const { return target.Get(); }
    platform::Node* Pointer() const { return pointer.Get(); }

    void LateUpdate(float dt) override;
    void OnDisable() override;

    static constexpr float BobHeight = 0.35f;       // world units, up and down
    static constexpr float BobSpeed = 3.0f;         // radians a second
    static constexpr float PointerDistance = 2.0f;  // from the hero, on the way
    static constexpr float PointerHidesWithin = 5.0f;
    static constexpr float HeadHidesWithin = 2.5f;

private:
    platform::Node* FindTarget(MapController& map) const;
    float Height() const;
    void Build(MapController& map, platform::Node& aimAt);
    void Remove();

    Aim aim = Aim::BattleArea;
    platform::NodeRef target, arrow, head, pointer;
    platform::NodeRef searched;  // the map last searched in vain
    float time = 0.0f;
};

}  // namespace game
