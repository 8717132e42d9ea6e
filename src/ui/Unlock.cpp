/*
 * Paints the parts of a monster box. The setters skip a part that was left null, so a box may be
 * wired with just some of them. NonePetInBox and HasPet switch the same two nodes in opposite
 * ways, so whichever ran last decides which view is on.
 */
#include "ui/Unlock.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Text.h"
#include "ui/UIInventory.h"
#include "ui/UIManager.h"

#include <string>

namespace game {

void Unlock::SetImagePet(const platform::ModelParts& image) {
    if (imgPet != nullptr) imgPet->parts = image;
}

// Evolved outranks rare: evolve picks index 2 whatever rare says, rare alone picks 1 and neither
// picks 0. A colour list too short for the index leaves the border as it was.
void Unlock::SetBorderPet(bool rare, bool evolve) {
    if (border == nullptr) return;
    const UIInventory* inventory = UIManager::ins != nullptr ? UIManager::ins->inventory : nullptr;
    const auto& frames = inventory != nullptr ? inventory->borderBoxPet : UIInventory::DefaultBorders();
    size_t index = evolve ? 2 : rare ? 1 : 0;
    if (index < frames.size()) border->color = frames[index];
}

void Unlock::SetHealth(float current, float max) {
    // A record whose power was never worked out has no maximum yet; show it empty
    // rather than divide by nothing.
    if (fillHealth != nullptr) fillHealth->SetFillAmount(max > 0.0f ? current / max : 0.0f);
}

void Unlock::SetLevel(int amount) {
    if (txtLevel != nullptr) txtLevel->text = "Lv." + std::to_string(amount);
}

void Unlock::NonePetInBox() {
    if (hasPet != nullptr) hasPet->SetActive(false);
    if (empty != nullptr) empty->SetActive(true);
}

void Unlock::HasPet() {
    if (hasPet != nullptr) hasPet->SetActive(true);
    if (empty != nullptr) empty->SetActive(false);
}

void Unlock::Active(bool value) { GetNode().SetActive(value); }

void Unlock::Used(bool value) {
    if (bg != nullptr) bg->color = platform::Color::Rgb(value ? Yellow : White);
    if (btnChoice != nullptr) btnChoice->interactable = !value;
}

}  // namespace game
