#pragma once

#include "core/GameEvent.h"
#include "player/PlayerStatus.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/NameTable.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Animator;
class Node;
class RigidBody;
}  // namespace platform

namespace game {

class EnemyMonster;
class PlayerCombat;
class TreasureBox;
class VirtualJoystick;

// The hero: walks by the joystick, turns smoothly toward where he walks, rides the
// bicycle, teleports, and keeps his status. Others ask BusyTime() before starting
// something that needs him.
//
// This component sits on the hero's own object, which stays active; `main` is the
// body that moves, turns and vanishes in a teleport.
class PlayerController : public platform::Behaviour {
public:
    static constexpr float WalkSpeed = 3.2f;  // world units per second
    static constexpr float FastSpeed = 6.4f;  // on the bicycle or with the speed bonus
    static constexpr float TimeUpSpeed = 180.0f;  // seconds of the speed bonus
    static constexpr float ProbeLength = 1.0f;    // the ground probe, world units down
    static inline const std::string SpeedMoveAnim = "speed";
    static inline const platform::NameId SpeedMoveParameter = platform::NameTable::Intern(SpeedMoveAnim);
    static inline const std::string Attack = "attack";
    static inline const std::string TameAnim = "tame";

    VirtualJoystick* etcJoystick = nullptr;
    platform::RigidBody* rd = nullptr;
    platform::Node* main = nullptr;
    platform::Node* checkGround = nullptr;   // the point below which the ground is probed
    platform::Node* magicTele = nullptr;     // the teleport flash (a particle effect)
    bool _hasBycicle = false;
    std::vector<platform::Node*> xeDap;      // the bicycle models on the hero
    const platform::AnimatorController* animDapXe = nullptr;
    const platform::AnimatorController* animDiBo = nullptr;
    platform::Animator* animator = nullptr;
    PlayerCombat* playerCombat = nullptr;
    float speed = WalkSpeed;
    PlayerStatus playerStatus = PlayerStatus::FreeTime;
    std::string _maksGround = "Ground";
    float _turnSmoothAngle = 0.0f;  // the turning smoother's angular velocity, degrees per second
    float turnSmoothTime = 0.1f;    // seconds
    float _horizontal = 0.0f;
    float _vertical = 0.0f;
    float _startTimeUpSpeed = 0.0f;
    bool _isUpSpeed = false;

    void PlayerStart();
    bool BusyTime() const { return playerStatus != PlayerStatus::FreeTime; }
    void SetStatus(PlayerStatus p) { playerStatus = p; }
    // Tames a beaten monster waiting beside him: the marker's heart fills, the
    // species is unlocked, marker and monster go back to their pools. Ignored
    // while he is busy.
    void TamePet(EnemyMonster* enemyMonster);
    // Opens a landed treasure box; ignored while he is busy.
    void OpenTreasureBox(TreasureBox* treasureBox);
    void ExitTreasure();
    void LoadMap();
    void TriggerGateTele();
    // The teleport out; wait for the handle to see the hero gone.
    platform::RoutineHandle Tele();
    void OnNewMap();
    void Dapxe();
    void VutXe();
    void OnClaimTreasureBox();
    void OnTriggerTimeCoolDown(float time);

    // Whether the ground probe found ground in the last frame he tried to walk.
    bool LastProbeHit() const { return lastProbeHit; }

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::Player; }
    void Start() override;
    void Update(float dt) override;

private:
    platform::Routine IeTele();
    platform::Routine MagicTelePlay(std::function<void()> wait);
    // Back in play, at the start and on arrival on a new map: shown, falling onto
    // the ground from standing still, free, and the game's state None.
    void StandFree();
    void SetBicycleModels(bool value);

    bool lastProbeHit = true;
    GameEvent<>::Subscription speedBonusSubscription;
    GameEvent<float>::Subscription tickSubscription;
};

}  // namespace game
