#pragma once

#include "ui/ControlUI.h"

#include <vector>

namespace platform {
class Node;
class Scene;
}  // namespace platform

namespace game {

// The popup that hatches an egg: the egg shakes in a gathering glow for two
// seconds, then the new monster is presented in the taming popup with falling stars.
class PopEggOpen : public ControlUI {
public:
    static constexpr float SecondsToHatch = 2.0f;

    PopEggOpen() { menuPopup = MenuPopup::EggOpen; }

    platform::Node* magicCharge = nullptr;        // the glow gathering round the egg
    std::vector<platform::Node*> eggActive;       // the egg models, by id

    static PopEggOpen& Create(platform::Scene& scene, platform::Node* parent);

    void ActiveShow(bool value) override;
    // Shows egg model `id` only.
    void ActiveEgg(int id);

private:
    platform::Routine IeHatch();
    platform::RoutineHandle hatch;
    void RestartMagicCharge();
};

}  // namespace game
