#pragma once

#include "platform/scene/Behaviour.h"

namespace game {

class LandControl;

// A healing point: standing in it heals the squad and brings beaten pets back. The
// healing points of open lands are also where the hero revives.
class HealthArea : public platform::Behaviour {
public:
    LandControl* landOwen = nullptr;  // the land it stands in

    // The hero was put here (a revival), not walked in: the healing happens, but
    // he has not reached the point. The same while a map is loading, when he
    // stands wherever the map comes up around him.
    void HeroPlaced() { heroPlaced = true; }
    virtual void TriggerPlayer() {}
    // Heals the squad as walking in does, for a hero who was already standing here
    // when his squad came (the start of a run); being there then does not count as
    // reaching the point.
    void HealHere();
    bool PlayerInside() const { return playerInside; }
    void OnTriggerEnter(platform::Node& other) override;
    void OnTriggerExit(platform::Node& other) override;

private:
    bool heroPlaced = false;
    bool playerInside = false;
};

}  // namespace game
