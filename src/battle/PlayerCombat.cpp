#include "battle/PlayerCombat.h"

#include "activities/PopTreasure.h"
#include "audio/AudioManager.h"
#include "audio/NameSound.h"
#include "battle/BattleArea.h"
#include "battle/Pet.h"
#include "core/ExtenScript.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "data/DataMyCollection.h"
#include "data/MonsterData.h"
#include "data/MySquad.h"
#include "platform/log/Log.h"
#include "platform/pool/Pool.h"
#include "platform/scene/Node.h"
#include "player/PlayerController.h"
#include "services/AdjustManager.h"
#include "services/FirebaseManager.h"
#include "ui/BoxUIInfoPet.h"
#include "ui/HealthBar.h"
#include "ui/InfoMonsterUI.h"
#include "ui/LevelUIMonster.h"
#include "ui/MenuUI.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace game {

namespace {

UIGamePlay* Hud() { return UIManager::ins != nullptr ? UIManager::ins->gamePlay : nullptr; }

void ShowHealingButton(bool value) {
    if (UIGamePlay* hud = Hud()) hud->BtnHeallingShow(value);
}

void SetGameState(GameState state) {
    if (GameController::ins != nullptr) GameController::ins->SetGameState(state);
}

}  // namespace

void PlayerCombat::StartGame() {
    petInSquad.clear();
    petsAlive.clear();
    treasureDmgSubscription = PopTreasure::OnClaimTreasureBoxDmg.Subscribe([this] { OnClaimTreasureBox(); });
    petSpawnSubscription = GameController::OnPetSpawn.Subscribe([this](Pet* pet) { OnPetSpawn(pet); });
}

void PlayerCombat::OnPetSpawn(Pet* pet) {
    if (std::find(petInSquad.begin(), petInSquad.end(), pet) == petInSquad.end()) {
        petInSquad.push_back(pet);
    }
    PetAlive();
    if (_isUpAtkPet) {
        platform::Log::Info("{} Increase atk", pet->GetNode().Name());
        pet->IncreaseAtk(BoostShare);
    }
    // A pet brought back while a battle runs (a healing point or the healing
    // button during an accepted rare fight) joins it: left following the hero, it
    // never struck back, and a rare monster that the hero had walked away from
    // kept the game in battle for good, with every other area shut to him.
    if (!pet->dead && battleArea.Get() != nullptr) SetTargetToPet(pet);
}

std::vector<MonsterControl*>& PlayerCombat::PetAlive() {
    petsAlive.clear();
    for (MonsterControl* pet : petInSquad) {
        if (!pet->dead) petsAlive.push_back(pet);
    }
    return petsAlive;
}

void PlayerCombat::Update(float /*dt*/) {
    // A copy, kept between frames so the tick allocates nothing: a pet's step may
    // end its life and change the list.
    ticking.assign(petsAlive.begin(), petsAlive.end());
    for (MonsterControl* pet : ticking) {
        if (pet->GetNode().ActiveInHierarchy()) pet->UpdateLoop();
    }
}

// --- opponents ------------------------------------------------------------------------------

void PlayerCombat::SetTargetToPet(MonsterControl* myPet) {
    MonsterControl* monster = nullptr;
    if (BattleArea* area = battleArea.Get()) monster = ExtenScript::Rand(area->MonsterAlive(), GetRandom()).value_or(nullptr);
    myPet->OnFight(monster);
}

void PlayerCombat::SetTargetAll() {
    std::vector<MonsterControl*> alive = petsAlive;
    for (MonsterControl* pet : alive) SetTargetToPet(pet);
}

void PlayerCombat::FightRare(BattleArea* battleRare) {
    battleArea = battleRare;
    OnBattle();
    battleRare->OnBattle();
    battleRare->SetTargetAll();
    SetTargetAll();
}

void PlayerCombat::OnBattle() {
    ShowHealingButton(false);
    SetGameState(GameState::OnBattle);
    std::vector<MonsterControl*> alive = PetAlive();
    for (MonsterControl* pet : alive) {
        pet->onDead.clear();
        pet->StopHealing();
        SetTargetToPet(pet);
    }
}

void PlayerCombat::ExitBattle() {
    ShowHealingButton(CanShowHealingBtn());
    SetGameState(GameState::None);
    battleArea.Reset();
    std::vector<MonsterControl*> squad = petInSquad;
    for (MonsterControl* pet : squad) {
        pet->onDead.clear();
        pet->ExitBattle();
    }
}

void PlayerCombat::LeaveMap() {
    if (BattleArea* area = battleArea.Get()) area->ExitBattle();
    battleArea.Reset();
    for (MonsterControl* pet : petInSquad) {
        pet->onDead.clear();
        pet->StopHealing();
        pet->ExitBattle();
    }
}

bool PlayerCombat::CanShowHealingBtn() const {
    return std::any_of(petInSquad.begin(), petInSquad.end(), [](MonsterControl* pet) { return !pet->MonsterMaxHp(); });
}

// --- defeat --------------------------------------------------------------------------------------

void PlayerCombat::PetDead(MonsterControl* petDead) {
    // A pet whose record was at 0 dies while it is being started, before it has
    // joined the squad list; the pets after it in the squad are not spawned yet,
    // so its death says nothing about the battle.
    const bool inSquad = std::find(petInSquad.begin(), petInSquad.end(), petDead) != petInSquad.end();
    if (auto* pet = dynamic_cast<Pet*>(petDead); pet != nullptr && pet->infoPetUIGamePlay != nullptr) {
        pet->infoPetUIGamePlay->CheckDead();
    }
    if (PoolManager::ins != nullptr && PoolManager::ins->poolPet != nullptr) {
        PoolManager::ins->poolPet->Despawn(&petDead->GetNode());
    }
    if (inSquad) LoseGame();
}

void PlayerCombat::LoseGame() {
    if (!PetAlive().empty()) return;
    if (BattleArea* area = battleArea.Get()) area->ExitBattle();
    ExitBattle();
    if (GameController::ins != nullptr && GameController::ins->player != nullptr) {
        GameController::ins->player->SetStatus(PlayerStatus::UIShow);
    }
    SetGameState(GameState::UIShow);
    reviveRoutine = StartRoutine(IeShowUIRevive());
}

platform::Routine PlayerCombat::IeShowUIRevive() {
    co_await platform::Wait(ReviveDelay);
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayOther(NameSound::Lose);
    if (UIManager::ins != nullptr) UIManager::ins->ShowUI(MenuUI::Revive);
    int map = GameManager::ins != nullptr ? GameManager::ins->mapChoice : 0;
    AdjustManager::LevelFailed(map);
    FirebaseManager::LogEvent("level_failed", map);
}

// --- healing -----------------------------------------------------------------------------------------

void PlayerCombat::OnHealthArea() {
    ShowHealingButton(false);
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayOther(NameSound::Gotcha);
    // Copy: spawning a beaten pet again raises OnPetSpawn, which touches the list.
    // The copy's room is kept for the next visit; a visit nested in this one
    // finds it taken and makes its own.
    std::vector<MonsterControl*> squad = std::move(healing);
    squad.assign(petInSquad.begin(), petInSquad.end());
    for (MonsterControl* monster : squad) {
        auto* pet = dynamic_cast<Pet*>(monster);
        if (pet == nullptr) continue;
        if (pet->dead) {
            if (GameController::ins != nullptr && pet->squadPetUse != nullptr) {
                GameController::ins->SpawnPet(*pet->squadPetUse, true, true);
            }
            continue;
        }
        BoxUIInfoPet* box = pet->infoPetUIGamePlay;
        pet->Healling([box](float value) {
            if (box != nullptr && box->healthBar != nullptr) box->healthBar->UpdateHealth(value);
        });
    }
    healing = std::move(squad);
}

void PlayerCombat::ExitHealthArea() {
    for (MonsterControl* pet : petInSquad) pet->StopHealing();
    ShowHealingButton(CanShowHealingBtn());
}

void PlayerCombat::SetSpeedPet(float speed) {
    for (MonsterControl* pet : PetAlive()) pet->SetSpeed(speed);
}

void PlayerCombat::UpdatePet() {
    for (MonsterControl* monster : petInSquad) {
        auto* pet = dynamic_cast<Pet*>(monster);
        if (pet == nullptr || pet->dataMyCollection == nullptr) continue;
        const DataMyCollection& record = *pet->dataMyCollection;
        pet->levelMonster = record.levelMonster;
        pet->atk = record.atkCurrent;
        pet->health = record.maxHp;
        if (pet->barInfoMonster != nullptr) {
            pet->barInfoMonster->healthBar->OnSpawn(pet->health);
            pet->barInfoMonster->levelUiMonster->SetLevel(pet->levelMonster);
        }
    }
}

void PlayerCombat::RemovePetOutSquad(MonsterControl* monsterControl) {
    std::erase(petInSquad, monsterControl);
    std::erase(petsAlive, monsterControl);
}

// --- the damage boost of a treasure box ----------------------------------------------------------------

void PlayerCombat::OnClaimTreasureBox() {
    _startTimeUpSpeed = TimeUpAtk;
    if (UIGamePlay* hud = Hud()) hud->TimeDmg(TimeUpAtk);
    // A second claim only restarts the time.
    if (_isUpAtkPet) return;
    _isUpAtkPet = true;
    tickSubscription = GameController::OnTriggerTimeCoolDown.Subscribe([this](float t) { OnTriggerTimeCoolDown(t); });
    platform::Log::Info("all pet increase atk");
    for (MonsterControl* monster : petsAlive) {
        if (auto* pet = dynamic_cast<Pet*>(monster)) pet->IncreaseAtk(BoostShare);
    }
}

void PlayerCombat::OnTriggerTimeCoolDown(float time) {
    if (!_isUpAtkPet) return;
    _startTimeUpSpeed -= time;
    if (UIGamePlay* hud = Hud()) hud->TimeDmg(_startTimeUpSpeed);
    if (_startTimeUpSpeed > 0.0f) return;
    _isUpAtkPet = false;
    platform::Log::Info("all pet Decrease atk");
    for (MonsterControl* monster : petsAlive) {
        if (auto* pet = dynamic_cast<Pet*>(monster)) pet->DecreaseAtk(BoostShare);
    }
    tickSubscription.Reset();
}

}  // namespace game
