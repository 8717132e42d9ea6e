#pragma once

#include "platform/scene/Behaviour.h"

namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace game {

// The level badge of an overhead display (and of nothing else): the level as
// shown to the player, on a frame that marks rare and evolved monsters.
class LevelUIMonster : public platform::Behaviour {
public:
    static constexpr float MidX = 44.0f;  // canvas units: centred over a hidden bar

    platform::ui::Text* txtLevel = nullptr;

    void Mid();
    void Left();
    // Levels are kept from 0 and shown from 1.
    void SetLevel(int level);
    void SetBorderLevelPet(bool rare, bool evolve);
    void SetBorderLevelEnemy(bool rare, bool evolve);
    int Border() const { return border; }

    platform::ui::RectTransform* rectLevel = nullptr;
    platform::ui::Image* imgLevel = nullptr;

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }

private:
    int border = 0;  // 0 normal, 1 rare, 2 evolved
};

}  // namespace game
