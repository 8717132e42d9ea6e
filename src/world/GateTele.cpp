#include "world/GateTele.h"

#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "data/MapData.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "player/PlayerController.h"
#include "services/AdjustManager.h"
#include "services/FirebaseManager.h"
#include "ui/MenuUI.h"
#include "ui/UIManager.h"

namespace game {

void GateTele::OnTriggerEnter(platform::Node& other) {
    if (!other.CompareTag(Tags::Player) || !canTele) return;
    GameController* gc = GameController::ins;
    PlayerController* hero = gc != nullptr ? gc->player : nullptr;
    if (hero != nullptr && !hero->BusyTime()) {
        canTele = false;
        StartRoutine(IeTele());
    }
    // Reaching the gate passes the level, whether or not he can go through now;
    // the way back from a map's start land passes nothing.
    if (LeadsBack()) return;
    const int level = GameManager::ins != nullptr ? GameManager::ins->mapChoice : 0;
    FirebaseManager::LogEvent("level_passed", level);
    AdjustManager::LevelPassed(level);
    if (level == 11 && mapNext == 11) FirebaseManager::LogEvent("level_max", 12);
}

void GateTele::OnTriggerExit(platform::Node& other) {
    if (other.CompareTag(Tags::Player)) canTele = true;
}

bool GateTele::LeadsBack() const {
    const GameManager* gm = GameManager::ins;
    return gm != nullptr && mapNext < gm->mapChoice - 1;
}

platform::Routine GateTele::IeTele() {
    if (zoneBasic != nullptr) zoneBasic->SetActive(true);
    GameManager* gm = GameManager::ins;
    if (gm != nullptr && mapNext >= 0 && static_cast<size_t>(mapNext) < gm->mapData.size()) {
        // A map already open (the one a way back leads to, or the last map's own)
        // has nothing to unlock and its file nothing new to keep.
        MapData& next = gm->mapData[static_cast<size_t>(mapNext)];
        if (!next.locationCanGo) {
            next.locationCanGo = true;
            next.Save();
        }
    } else {
        platform::Log::Warning("{}: no map {} to unlock", GetNode().Name(), mapNext);
    }
    GameController* gc = GameController::ins;
    PlayerController* hero = gc != nullptr ? gc->player : nullptr;
    if (hero != nullptr) {
        hero->TriggerGateTele();
        co_await platform::Wait(1.0f);
        co_await platform::WaitFor(hero->Tele());
    }
    if (UIManager::ins != nullptr) UIManager::ins->ShowUI(MenuUI::ChoiceMap);
    if (zoneBasic != nullptr) zoneBasic->SetActive(false);
}

}  // namespace game
