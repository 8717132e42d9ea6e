#pragma once

#include "platform/scene/Behaviour.h"

namespace platform::ui {
class Text;
}

namespace game {

// A number label for coins: the HUD's coin counter, and the coins a gate still needs.
class CoinValue : public platform::Behaviour {
public:
    platform::ui::Text* txtValueCoin = nullptr;

    void UpdateValue(int value);

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
