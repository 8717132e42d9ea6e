/*
 * Passes the hero's entering and leaving on to his PlayerCombat, and tells walking in from being
 * placed: HeroPlaced sets a flag that the next entry uses up, healing him without calling
 * TriggerPlayer.
 */
#include "world/HealthArea.h"

#include "battle/PlayerCombat.h"
#include "core/GameController.h"
#include "core/Tags.h"
#include "platform/scene/Node.h"
#include "player/PlayerController.h"

namespace game {

void HealthArea::OnTriggerEnter(platform::Node& other) {
    if (!other.CompareTag(Tags::Player)) return;
    // Set before the combat lookup, so HealHere can still serve a hero whose entry found no
    // PlayerCombat.
    playerInside = true;
    auto* combat = other.GetComponentInParent<PlayerCombat>();
    if (combat == nullptr) return;
    combat->OnHealthArea();
    const bool placed = heroPlaced || (GameController::ins != nullptr && GameController::ins->LoadingMap());
    // One placement excuses one entry; walking out and in again counts as reaching the point.
    heroPlaced = false;
    if (!placed) TriggerPlayer();
}

void HealthArea::OnTriggerExit(platform::Node& other) {
    if (!other.CompareTag(Tags::Player)) return;
    playerInside = false;
    // Put here while already inside, he has no enter to spend it on.
    heroPlaced = false;
    if (auto* combat = other.GetComponentInParent<PlayerCombat>()) combat->ExitHealthArea();
}

void HealthArea::HealHere() {
    GameController* gc = GameController::ins;
    if (!playerInside || gc == nullptr || gc->player == nullptr || gc->player->playerCombat == nullptr) return;
    gc->player->playerCombat->OnHealthArea();
}

}  // namespace game
