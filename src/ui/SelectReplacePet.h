#pragma once

#include "platform/scene/Behaviour.h"

namespace platform::ui {
class RectTransform;
class Text;
}  // namespace platform::ui

namespace game {

class BoxPet;

// The replace panel: shows the monster picked from the collection until a squad
// slot is tapped to take it (the monster there goes back to the collection) or
// the pick is dropped.
class SelectReplacePet : public platform::Behaviour {
public:
    static constexpr float SlideOffset = -900.0f;
    static constexpr float SlideSeconds = 0.3f;

    BoxPet* monsterSelect = nullptr;       // the collection box picked; none when nothing is
    BoxPet* BoxShowInfoReplace = nullptr;  // the panel's box showing it
    platform::ui::RectTransform* rectMove = nullptr;
    platform::ui::Text* txtName = nullptr;  // the picked monster's name

    // Nothing picked.
    void OnShow();
    void SelectMonster(BoxPet* boxCollection);
    // Puts the pick into slot `idSquad` shown by `boxTeam`, saves the squad and
    // spawns the new pet; `tame` keeps the panel as it is (the taming popup's path).
    void ReplacePet(BoxPet& boxTeam, int idSquad, bool tame);
    // The taming popup drops a freshly tamed monster into an empty slot without
    // opening the screen.
    void ReplaceTame(BoxPet* boxCollection, BoxPet& boxTeam, int idSquad);
    // The panel's close button: the pick is dropped, the collection slides back.
    void HideReplace();
    void Active(bool value);

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
};

}  // namespace game
