#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class Animator;
class Node;
class Scene;
}  // namespace platform

namespace game {

struct AreaData;

// The rod of the fishing screen: a small stage of its own, far from the world, drawn
// by the screen's model view. Its animator plays the cast, the pulls and the catch;
// the rod and line take their pose from the state playing.
class CanCauCa : public platform::Behaviour {
public:
    static inline CanCauCa* ins = nullptr;
    // States of the rod's animator, and the parameters that move between them.
    static inline const std::string StateIdle = "idle2";
    static inline const std::string StateThrow = "Throw";
    static inline const std::string StateWait = "Wait";
    static inline const std::string StatePull = "Pull";
    static inline const std::string StateCatch = "Catch";

    platform::Node* canCau = nullptr;  // the rod, with its line and float

    CanCauCa() { ins = this; }
    ~CanCauCa() override {
        if (ins == this) ins = nullptr;
    }

    // Builds the stage far below the world, with its animator.
    static CanCauCa& Create(platform::Scene& scene);
    platform::Animator& Anim() const { return *animCau; }

    // Hangs the caught monster head down from the line: the first species of
    // `areaData` (0 when it is not in the catalogue).
    void SpawnMonsterFishing(const AreaData& areaData);
    // Hides the rod (the map screen shares the fishing camera).
    void ViewNotFishing();
    // Takes the caught monster back and shows the rod as it rests.
    void ResetStage();

    void LateUpdate(float dt) override;

private:
    platform::AnimatorController controller;
    platform::Animator* animCau = nullptr;
    platform::Node* rodPivot = nullptr;  // turns the rod about the angler's hands
    platform::Node* line = nullptr;      // from the rod's tip down to the float
    platform::Node* bobber = nullptr;
    platform::Node* parent = nullptr;    // where a caught monster hangs, at the line's end
    float bob = 0.0f;                    // seconds of the float's bobbing
    bool posedResting = false;           // the rod stands in its resting pose
};

}  // namespace game
