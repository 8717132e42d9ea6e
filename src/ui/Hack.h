#pragma once

#include "platform/scene/Behaviour.h"

namespace platform::ui {
class Text;
}

namespace game {

// The test panel of a development run: coins, every species owned, and a wipe of
// all progress that asks for a second press before it deletes anything.
class Hack : public platform::Behaviour {
public:
    static constexpr float ConfirmTime = 3.0f;  // seconds a first wipe press waits for the second

    platform::ui::Text* txtReset = nullptr;  // the wipe button's label, which asks to confirm

    void AddCoin();
    void UnlockAllPet();
    // The first press only arms the wipe; a second within ConfirmTime wipes every
    // save and preference and starts the game again as on a first start.
    void ResetData();
    bool ResetArmed() const { return resetArmed; }

    void Update(float dt) override;
    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }

private:
    void Disarm();
    bool resetArmed = false;
    float armedLeft = 0.0f;
};

}  // namespace game
