/*
 * Runs a one-off battle that drives the tutorial's battle step. Spawning puts the area in its
 * normal state, entering battle marks the step as running, and the last death closes the area and
 * ends the step. Respawn does nothing here, so a cleared area stays empty until SpawnMonster is
 * called again.
 */
#include "battle/BattleTutorial.h"

#include "battle/EnemyMonster.h"
#include "battle/PlayerCombat.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "data/AreaData.h"
#include "data/MonsterData.h"
#include "data/MySquad.h"
#include "platform/math/Random.h"
#include "battle/Pet.h"
#include "tutorial/TutorialController.h"
#include "ui/BoxUIInfoPet.h"
#include "world/MapController.h"
#include "world/TutorialLand.h"

namespace game {

void BattleTutorial::SpawnMonster(bool /*hasSmoke*/) {
    TutorialController* tutorial = TutorialController::ins;
    // With skipTutorial set, or without a controller, the group comes even if the step has ended.
    if (tutorial != nullptr && !tutorial->skipTutorial && tutorial->battle.state == TutorialNode::State::End) return;
    GameManager* gm = GameManager::ins;
    if (areaData == nullptr || gm == nullptr || gm->monsterDatas.empty()) return;
    statusBattle = StatusBattle::MonsterNormal;
    platform::Random& random = GetRandom();
    const int size = static_cast<int>(gm->monsterDatas.size());
    MapController* map = GameController::ins != nullptr ? GameController::ins->mapController : nullptr;
    const int n = areaData->NumberRandom(random);
    for (int i = 0; i < n; ++i) {
        MonsterData& species = gm->monsterDatas[static_cast<size_t>(areaData->IdMonsterRandom(size, random))];
        EnemyMonster* monster = SpawnOne(species, false, 1.0f);
        if (monster == nullptr) continue;
        // Levels count from 0: the base class stores the table's level minus one, so this is level
        // 1 as shown. It is set before OnSpawn, as in the base class.
        monster->levelMonster = 0;
        monster->OnSpawn(this);
        if (map != nullptr) map->AddMonsterToList(monster);
    }
    MonsterAlive();
}

void BattleTutorial::OnBattle() {
    BattleArea::OnBattle();
    if (TutorialController::ins != nullptr) TutorialController::ins->battle.Running();
}

void BattleTutorial::CheckClearBattle(MonsterControl* /*monsterLast*/, int /*coinFall*/) {
    // CloseBattle sets Clear, so a later call stops here and cannot end the step twice.
    if (statusBattle == StatusBattle::Clear || !MonsterAlive().empty()) return;
    CloseBattle();
    if (playerCombat != nullptr) playerCombat->ExitBattle();
    playerCombat = nullptr;
    if (tutorialLand != nullptr) tutorialLand->ShowGate();
    if (TutorialController::ins != nullptr) TutorialController::ins->battle.End();
    // The first pet may now be offered its evolution.
    if (GameManager::ins != nullptr && !GameManager::ins->squadPetUse.empty()) {
        MonsterControl* first = GameManager::ins->squadPetUse.front().monster;
        // The cast gives null for a null monster too, so an empty slot is skipped.
        if (auto* pet = dynamic_cast<Pet*>(first); pet != nullptr && pet->infoPetUIGamePlay != nullptr) {
            pet->infoPetUIGamePlay->CheckTutorial();
        }
    }
}

}  // namespace game
