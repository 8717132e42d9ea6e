/*
 * Records the requested kind, then walks the five popups and shows or hides each by comparing that
 * kind with the one the popup carries itself.
 */
#include "ui/PopupManager.h"

#include "activities/PopEgg.h"
#include "activities/PopEggOpen.h"
#include "activities/PopTreasure.h"
#include "ui/PopEvolve.h"
#include "ui/PopTame.h"

#include <array>

namespace game {

void PopupManager::ShowPopup(MenuPopup menuPopup) {
    current = menuPopup;
    const std::array<ControlUI*, 5> popups{tame, treasure, egg, eggOpen, evolve};
    for (ControlUI* popup : popups) {
        if (popup != nullptr) popup->ActiveShow(menuPopup == popup->menuPopup);
    }
}

}  // namespace game
