/*
 * Offers a parked bicycle to the HUD when the player enters its trigger and withdraws it, by
 * passing null, when he leaves.
 */
#include "world/BicycleTrigger.h"

#include "core/GameController.h"
#include "core/Tags.h"
#include "player/PlayerController.h"
#include "platform/scene/Node.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"

namespace game {

namespace {
UIGamePlay* Hud() { return UIManager::ins != nullptr ? UIManager::ins->gamePlay : nullptr; }
}  // namespace

void BicycleTrigger::OnTriggerEnter(platform::Node& other) {
    if (model == nullptr || !model->ActiveSelf() || !other.CompareTag(Tags::Player)) return;
    if (auto* hud = Hud()) hud->SetBycycle(this);
}

void BicycleTrigger::OnTriggerExit(platform::Node& other) {
    if (model == nullptr || !model->ActiveSelf() || !other.CompareTag(Tags::Player)) return;
    if (auto* hud = Hud()) hud->SetBycycle(nullptr);
}

void BicycleTrigger::Drive() {
    // The hidden model is what marks the bicycle as taken: both trigger handlers return early once
    // it is off.
    if (model != nullptr) model->SetActive(false);
    if (GameController::ins != nullptr && GameController::ins->player != nullptr) GameController::ins->player->Dapxe();
}

}  // namespace game
