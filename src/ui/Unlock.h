#pragma once

#include "platform/render/ModelPart.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Image;
class ModelView;
class Text;
}  // namespace ui
}  // namespace platform

namespace game {

// The look of a box that holds, or can hold, a monster: its picture, level and
// health in a frame that tells normal, rare and evolved apart. Its node is the
// box's tap button.
class Unlock : public platform::Behaviour {
public:
    platform::ui::Image* border = nullptr;    // the frame
    platform::ui::Image* bg = nullptr;        // white, yellow while the monster is in the squad
    platform::ui::ModelView* imgPet = nullptr;  // the monster drawn as its icon
    platform::ui::Image* fillHealth = nullptr;
    platform::Node* hasPet = nullptr;         // picture, level and health; off for an empty slot
    platform::Node* empty = nullptr;          // says so in an empty slot
    platform::ui::Text* txtLevel = nullptr;
    platform::ui::Button* btnChoice = nullptr;

    static constexpr uint32_t White = 0xffffff;
    static constexpr uint32_t Yellow = 0xffd84a;

    void SetImagePet(const platform::ModelParts& image);
    void SetBorderPet(bool rare, bool evolve);
    void SetHealth(float current, float max);
    // "Lv." and the level as shown (callers pass the stored level + 1).
    void SetLevel(int amount);
    void NonePetInBox();
    void HasPet();
    void Active(bool value);
    // A monster already in the squad cannot be picked again.
    void Used(bool value);

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
