/*
 * Fills the squad panel's boxes from the game manager's slots and slides the panel between its
 * place and 900 units above.
 */
#include "ui/MyTeam.h"

#include "core/GameManager.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/BoxTeam.h"
#include "ui/ScreenLayout.h"

namespace game {

void MyTeam::UpdateTeam() {
    GameManager* gm = GameManager::ins;
    if (gm == nullptr) return;
    highestLevel = gm->PetHighestLevel();
    // The shorter list ends the loop, so a box without a slot keeps what it last showed.
    for (size_t i = 0; i < boxTeams.size() && i < gm->squadPetUse.size(); ++i) {
        boxTeams[i]->idSquad = static_cast<int>(i);
        boxTeams[i]->OnShowMyTeam(gm->squadPetUse[i], highestLevel);
    }
}

void MyTeam::Active(bool value) {
    GetNode().SetActive(value);
    if (value) {
        ScreenLayout::SlideY(rect, SlideOffset, 0.0f, SlideSeconds);
    } else if (rect != nullptr) {
        // A running slide is dropped so it cannot keep moving a switched-off panel.
        GetScene().GetTweens().KillTarget(rect);
    }
}

void MyTeam::Hide() {
    ScreenLayout::SlideY(rect, rect != nullptr ? rect->AnchoredPosition().y : 0.0f, SlideOffset, SlideSeconds);
}

}  // namespace game
