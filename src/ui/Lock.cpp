/*
 * Fills in the widgets of a locked look, skipping those not assigned. EnoughPetUnlock switches
 * needPet and canUnlock to opposite states, so with both assigned one replaces the other, while
 * Active shows or hides the whole node.
 */
#include "ui/Lock.h"

#include "data/MySquad.h"
#include "platform/scene/Node.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace game {

void Lock::SetInfoNeed(int levelHighest, const MySquad& mySquad) {
    if (txtNeedPet != nullptr) txtNeedPet->text = fmt::format("Lv.{0}/{1}", levelHighest, mySquad.requiredMonster);
}

void Lock::EnoughPetUnlock(bool enough) {
    if (needPet != nullptr) needPet->SetActive(!enough);
    if (canUnlock != nullptr) canUnlock->SetActive(enough);
}

void Lock::SetImagePet(const platform::ModelParts& image) {
    if (imgPet != nullptr) imgPet->parts = image;
}

void Lock::Active(bool value) { GetNode().SetActive(value); }

}  // namespace game
