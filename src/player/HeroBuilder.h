#pragma once

namespace platform {
class Node;
class Scene;
struct AnimatorController;
}  // namespace platform

namespace game {

class PlayerController;

// Builds the hero of the game scene: his object with the controller and combat
// components, the body that walks (tag "Player", a rigid body and its shape, the
// person model, the ground probe point, the bicycle models) and the teleport
// flash. Also the hero's two animation sets, on foot and on the bicycle.
class HeroBuilder {
public:
    static PlayerController& Build(platform::Scene& scene, platform::Node* parent = nullptr);

    static const platform::AnimatorController& OnFoot();
    static const platform::AnimatorController& OnBicycle();
};

}  // namespace game
