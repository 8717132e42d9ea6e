/*
 * Tells the HUD which land can be fished when the player enters the trigger volume, and hands it a
 * null land when he leaves; CanFish decides from the battle status of the land's fishing area.
 */
#include "activities/PointFishing.h"

#include "battle/BattleFishing.h"
#include "core/Tags.h"
#include "platform/scene/Node.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"
#include "world/LandControl.h"

namespace game {

namespace {
UIGamePlay* Hud() { return UIManager::ins != nullptr ? UIManager::ins->gamePlay : nullptr; }
}  // namespace

bool PointFishing::CanFish() const {
    // A point with no land, or whose land has no fishing area, counts as closed.
    if (landOwen == nullptr || landOwen->battleFishing == nullptr) return false;
    const StatusBattle status = landOwen->battleFishing->statusBattle;
    return status == StatusBattle::None || status == StatusBattle::Clear;
}

void PointFishing::StartFishing() {
    coolDown = true;
    timeReFishing = 300.0f;
}

void PointFishing::OnTriggerEnter(platform::Node& other) {
    if (!other.CompareTag(Tags::Player) || !CanFish()) return;
    if (auto* hud = Hud()) hud->SetFishing(this, landOwen);
}

void PointFishing::OnTriggerExit(platform::Node& other) {
    if (!other.CompareTag(Tags::Player) || !CanFish()) return;
    if (auto* hud = Hud()) hud->SetFishing(this, nullptr);
}

}  // namespace game
