#pragma once

#include "platform/pool/Template.h"
#include "platform/scene/Behaviour.h"

namespace game {

class MonsterControl;

// A shot of a ranged monster: flies straight at its target's current position and
// hits it within distanceStop. Bullets come from the effect pool and go back to it.
class BulletMonster : public platform::Behaviour {
public:
    static constexpr float LifeTime = 5.0f;     // seconds before an unfinished shot goes back
    static constexpr float ImpactTime = 1.0f;   // seconds the impact effect shows

    MonsterControl* target = nullptr;          // whom it flies at
    const platform::Template* explo = nullptr;  // the impact effect, or none
    float atk = 0.0f;                           // damage on impact
    float distanceStop = 0.35f;                 // world units
    float speed = 5.0f;                         // world units per second

    // The shooter has set target and atk: the shot starts its lifetime.
    void OnShot();

    void Update(float dt) override;
};

}  // namespace game
