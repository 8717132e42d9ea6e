/*
 * Walks the hero by the joystick and moves him between statuses for taming, treasure and
 * teleports. The status is the gate: Update walks him only in FreeTime, and TamePet and
 * OpenTreasureBox refuse in any other, so whatever takes him out of FreeTime relies on a later
 * StandFree, ExitTreasure or SetStatus to free him. The bicycle and the timed bonus both set the
 * one speed field to FastSpeed; they do not add up, and when one ends it checks the other before
 * going back to WalkSpeed.
 */
#include "player/PlayerController.h"

#include "activities/PopTreasure.h"
#include "activities/TreasureBox.h"
#include "audio/AudioManager.h"
#include "audio/NameSound.h"
#include "battle/EnemyMonster.h"
#include "battle/PlayerCombat.h"
#include "battle/TamePointer.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "platform/anim/Animator.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/pool/Pool.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/VirtualJoystick.h"
#include "ui/UIGamePlay.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

#include <cmath>

namespace game {

namespace {
UIGamePlay* Hud() { return UIManager::ins != nullptr ? UIManager::ins->gamePlay : nullptr; }
void SetState(GameState state) {
    if (GameController::ins != nullptr) GameController::ins->SetGameState(state);
}
}  // namespace

void PlayerController::Start() {
    speedBonusSubscription = PopTreasure::OnClaimTreasureBoxSpeed.Subscribe([this] { OnClaimTreasureBox(); });
}

void PlayerController::Update(float dt) {
    // This returns before the animator's speed is written, so the last value would stay; TamePet
    // and TriggerGateTele therefore zero it themselves.
    if (playerStatus != PlayerStatus::FreeTime || main == nullptr) return;
    platform::Vector2 axes = etcJoystick != nullptr ? etcJoystick->Axes() : platform::Vector2{};
    _horizontal = axes.x;
    _vertical = axes.y;
    // Any deflection walks at full speed: only the direction is taken.
    platform::Vector3 d = platform::Vector3{_horizontal, 0.0f, _vertical}.Normalized();
    // The length is 0 or about 1 here: axes (0.3, 0.4) become (0.6, 0, 0.8), so even a light push
    // covers 3.2 units a second at WalkSpeed.
    if (d.Magnitude() > 0.1f) {
        auto* physics = GetScene().GetFacility<platform::Physics>();
        platform::RaycastHit hit;
        platform::Vector3 probe = checkGround != nullptr ? checkGround->Position() : main->Position();
        // Without physics the probe counts as a miss, and he turns on the spot.
        lastProbeHit = physics != nullptr &&
                       physics->Raycast(probe, platform::Vector3::Down(), ProbeLength, _maksGround, hit);
        // No ground ahead (the edge of a land, a closed land beyond): he turns but stays.
        if (lastProbeHit) main->SetPosition(main->Position() + d * speed * dt);

        // With x first, the angle is measured from +z, the way the model faces: walking along +z
        // gives 0, along +x gives 90. Turning happens even when the step is refused, because it
        // swings the probe round with the body and lets him walk away from an edge.
        float target = std::atan2(d.x, d.z) * platform::Mathf::Rad2Deg;
        float current = main->Rotation().EulerAngles().y;
        float yaw = platform::Mathf::SmoothDampAngle(current, target, _turnSmoothAngle, turnSmoothTime, dt);
        main->SetRotation(platform::Quaternion::Euler(0.0f, yaw, 0.0f));
    }
    if (animator != nullptr) animator->SetFloat(SpeedMoveParameter, d.Magnitude());
}

void PlayerController::PlayerStart() {
    _maksGround = "Ground";
    StandFree();
    VutXe();
}

// Undoes what a teleport left behind: the body hidden by IeTele and the gravity switched off by
// LoadMap.
void PlayerController::StandFree() {
    if (main != nullptr) main->SetActive(true);
    if (rd != nullptr) {
        rd->useGravity = true;
        rd->velocity = {};
    }
    playerStatus = PlayerStatus::FreeTime;
    SetState(GameState::None);
}

void PlayerController::TamePet(EnemyMonster* enemyMonster) {
    if (BusyTime() || enemyMonster == nullptr) return;
    playerStatus = PlayerStatus::TamePet;
    if (animator != nullptr) {
        animator->SetFloat(SpeedMoveParameter, 0.0f);
        animator->SetTrigger(TameAnim);
    }
    // Only the models are hidden; _hasBycicle keeps its value and brings them back when the taming
    // is done.
    SetBicycleModels(false);
    if (GameController::ins != nullptr) GameController::ins->SetGameState(GameState::UIShow);
    // May run after this method has returned, so it captures the pointers by value and the monster
    // must stay alive until then. The monster is despawned last, after its data and marker have
    // been used.
    auto complete = [this, enemyMonster] {
        if (GameController::ins != nullptr && enemyMonster->dataMonster != nullptr) {
            GameController::ins->SpawnMonster3DView(*enemyMonster->dataMonster, TypeView3D::Tame, false);
        }
        if (GameManager::ins != nullptr) GameManager::ins->TamedComplete(*enemyMonster);
        if (PoolManager* pools = PoolManager::ins) {
            if (enemyMonster->tamePointer != nullptr && pools->poolPointCoin != nullptr) {
                pools->poolPointCoin->Despawn(&enemyMonster->tamePointer->GetNode());
            }
            // A monster reused from the pool must not keep a marker that has gone back to its own
            // pool.
            enemyMonster->tamePointer = nullptr;
            if (pools->poolMonsterEnemy != nullptr) pools->poolMonsterEnemy->Despawn(&enemyMonster->GetNode());
        }
        // Still busy after the taming: he walks again only once another call sets FreeTime.
        playerStatus = PlayerStatus::UIShow;
        if (animator != nullptr) animator->Play("Idle");
        if (_hasBycicle) SetBicycleModels(true);
    };
    if (enemyMonster->tamePointer != nullptr) {
        enemyMonster->tamePointer->FillHeart(complete);
    } else {
        // With no marker to fill, finishing at once keeps him from staying in TamePet.
        complete();
    }
}

void PlayerController::OpenTreasureBox(TreasureBox* treasureBox) {
    if (BusyTime()) return;
    playerStatus = PlayerStatus::OpenTreasure;
    SetState(GameState::UIShow);
    if (auto* popups = PopupManager::ins) {
        // Set before ShowPopup, so the popup already has its box when it opens.
        if (popups->treasure != nullptr) popups->treasure->treasureBox = treasureBox;
        popups->ShowPopup(MenuPopup::Treasure);
    }
}

void PlayerController::ExitTreasure() {
    playerStatus = PlayerStatus::FreeTime;
    SetState(GameState::None);
}

void PlayerController::LoadMap() {
    // Keeps the body from being pulled down until StandFree turns gravity on again.
    if (rd != nullptr) rd->useGravity = false;
    playerStatus = PlayerStatus::UIShow;
}

void PlayerController::TriggerGateTele() {
    playerStatus = PlayerStatus::UIShow;
    SetState(GameState::UIShow);
    if (auto* hud = Hud()) hud->ShowButton(ButtonGamePlay::None);
    if (animator != nullptr) animator->SetFloat(SpeedMoveParameter, 0.0f);
}

platform::RoutineHandle PlayerController::Tele() { return StartRoutine(IeTele()); }

platform::Routine PlayerController::IeTele() {
    // The flash runs beside the wait: the hero vanishes 0.1 s in, the whole takes 0.4 s.
    StartRoutine(MagicTelePlay([this] {
        if (main != nullptr) main->SetActive(false);
    }));
    co_await platform::Wait(0.4f);
}

// The callback is taken by value because the routine outlives the call; a reference to the
// caller's temporary would dangle after the wait.
platform::Routine PlayerController::MagicTelePlay(std::function<void()> wait) {
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayOther(NameSound::Tele);
    if (magicTele != nullptr && main != nullptr) {
        magicTele->SetPosition(main->Position());
        if (auto* flash = magicTele->GetComponentInChildren<platform::ParticleSystem>()) {
            // Stopped first so that a flash still fading from the teleport out starts afresh on
            // arrival.
            flash->Stop(true);
            flash->Play();
        }
    }
    co_await platform::Wait(0.1f);
    if (wait) wait();
}

// The flash plays where the body is, so the body must already be placed on the new map.
void PlayerController::OnNewMap() {
    StartRoutine(MagicTelePlay([this] { StandFree(); }));
}

void PlayerController::SetBicycleModels(bool value) {
    for (auto* model : xeDap) model->SetActive(value);
}

void PlayerController::Dapxe() {
    _hasBycicle = true;
    if (animator != nullptr && animDapXe != nullptr) animator->SetController(animDapXe);
    SetBicycleModels(true);
    speed = FastSpeed;
    if (playerCombat != nullptr) playerCombat->SetSpeedPet(FastSpeed);
}

void PlayerController::VutXe() {
    _hasBycicle = false;
    if (animator != nullptr && animDiBo != nullptr) animator->SetController(animDiBo);
    SetBicycleModels(false);
    // A running bonus keeps him and his pets at FastSpeed; its own end brings them down.
    if (!_isUpSpeed) {
        speed = WalkSpeed;
        if (playerCombat != nullptr) playerCombat->SetSpeedPet(WalkSpeed);
    }
}

void PlayerController::OnClaimTreasureBox() {
    _startTimeUpSpeed = TimeUpSpeed;
    if (auto* hud = Hud()) hud->TimeSpeed(TimeUpSpeed);
    speed = FastSpeed;
    // A second claim restarts the time instead of adding to it: with 50 s left it goes to 180, not
    // 230. The tick subscription is already in place.
    if (_isUpSpeed) return;
    _isUpSpeed = true;
    if (playerCombat != nullptr) playerCombat->SetSpeedPet(FastSpeed);
    tickSubscription = GameController::OnTriggerTimeCoolDown.Subscribe([this](float t) { OnTriggerTimeCoolDown(t); });
}

void PlayerController::OnTriggerTimeCoolDown(float time) {
    if (!_isUpSpeed) return;
    _startTimeUpSpeed -= time;
    if (auto* hud = Hud()) hud->TimeSpeed(_startTimeUpSpeed);
    if (_startTimeUpSpeed > 0.0f) return;
    // On the bicycle he stays fast after the bonus ends, until VutXe.
    if (!_hasBycicle) {
        speed = WalkSpeed;
        if (playerCombat != nullptr) playerCombat->SetSpeedPet(WalkSpeed);
    }
    _isUpSpeed = false;
    // This drops the subscription whose callback is running, so it stays the last statement.
    tickSubscription.Reset();
}

}  // namespace game
