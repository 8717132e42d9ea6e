#pragma once

#include "autoplay/AutoplayOptions.h"
#include "autoplay/Timeline.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/BehaviourRef.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace game {
class BattleArea;
class DataMyCollection;
class Game;
class GateTele;
}  // namespace game

namespace autoplay {

// A bot that plays the game the way a player looking at the screen would: it reads
// the game's state to decide, and acts only through the joystick and presses of
// widgets by name. Called before every frame; deterministic for a seed, since it
// holds no randomness and no clock of its own.
class AutoPlayer {
public:
    AutoPlayer(game::Game& game, AutoplayOptions options);

    // Sets the joystick for the coming frame, and presses what is to be pressed.
    void Before(float step);
    // The run reached what it played for, or is stuck.
    bool Done() const { return done; }
    // 0 when it reached its goal (or has none), 3 when stuck, 4 when a soak run grew.
    int ExitCode() const { return exitCode; }
    // Where it stopped and why, for the runner's output.
    const std::string& Outcome() const { return outcome; }
    // What it is doing now, for reports.
    const char* GoalName() const;

private:
    enum class Goal {
        Wait,      // a screen, a load or a busy hero: nothing to steer
        Heal,      // the squad is low: to the nearest healing point
        Tame,      // a beaten new species waits: walk up to it
        Egg,       // an unclaimed egg on an open land
        Fish,      // a fishing point whose water is empty
        PayGate,   // enough coins for the next gate: stand in it
        Teleport,  // every land is open: into the teleport gate
        Fight,     // the best battle area the squad can beat
    };

    struct Progress {
        int coins = 0;
        long long experience = 0;
        int lands = 0;
        int species = 0;
        bool operator==(const Progress&) const = default;
    };

    struct SquadPlan {
        int openSlot = -1;  // a locked slot to open with coins
        int saveFor = -1;   // a locked slot offered whose price the coins do not cover yet
        int videoSlot = -1; // a locked slot that opens by video
        int pet = -1;       // a collection pet (its record's index) to field...
        int slot = -1;      // ...in this slot
        bool Any() const { return openSlot >= 0 || videoSlot >= 0 || pet >= 0; }
    };

    double Now() const;
    SquadPlan PlanSquad() const;
    void HandleInventory(double shown);
    const char* Activity() const;
    void Announce();
    bool HandleScreens();
    void Decide();
    void Steer();
    platform::Vector2 KeepToGround(platform::Vector3 hero, platform::Vector2 way);
    void WatchGoal();
    bool HealTarget(platform::Vector3 hero, bool tutorialOnly = false);
    bool TravelTo(int map, platform::Vector3 hero);
    std::vector<game::GateTele*> OpenTeleportGates() const;
    bool Ignored(platform::Vector3 place) const;
    // `every`: the least time to the next press (default: a finger's calm pace).
    bool Press(const std::string& name, double every = 0.0);
    bool PressFirst(std::initializer_list<const char*> names);

    // Readings of the game's state.
    Progress Measure() const;
    float SquadHealth(bool& anyDead) const;
    std::vector<const game::DataMyCollection*> SquadRecords() const;
    float Power(bool full) const;
    float SquadPower() const { return Power(false); }
    float FullPower() const { return Power(true); }
    float AreaPower(const game::BattleArea& area) const;
    int FreeSquadSlots() const;
    bool MapAllOpen() const;
    bool EveryLandOpen() const;
    platform::Vector3 HeroPosition() const;

    void Record();
    void Sample();
    void Soak();
    void CheckStop();
    nlohmann::json Where() const;
    void DumpAreas() const;

    game::Game& game;
    AutoplayOptions options;
    Timeline timeline;

    Goal goal = Goal::Wait;
    platform::Vector3 target;
    bool standStill = false;            // at the goal: hold still (in a gate, an area, a healing point)
    const game::BattleArea* fightArea = nullptr;  // this look's choice, chosen anew at each
    platform::BehaviourRef<game::BattleArea> committed;  // the group it keeps to (map scene)
    std::vector<platform::Vector3> corners;
    std::vector<platform::Vector3> teleGates;  // the teleport gates on show, to walk round
    float turnSide = 1.0f;                     // the side KeepToGround turned to last
    platform::Vector3 headwayTarget;           // the goal whose distance is watched...
    float headwayBest = 0.0f;                  // ...the nearest he came to it...
    double headwaySince = 0.0;                 // ...and since when
    double backOffUntil = 0.0;                 // walking back toward the land's middle
    platform::Vector3 pathGoal;
    double pathTime = -1.0;
    platform::Vector3 lastHero;
    double lastMoved = 0.0;
    double lastSteer = -1.0;
    double nudgeUntil = 0.0;
    int nudgeAxis = 0;
    double nextDecision = 0.0;
    double nextPress = 0.0;
    double nextRarePress = 0.0;
    double idleInAreaSince = -1.0;
    double stepOutUntil = 0.0;
    double screenSince = 0.0;
    int lastScreen = -1;
    int lastPopup = -1;
    double nextFishing = 120.0;
    double nextSquadLook = 60.0;
    double healStandSince = -1.0;  // standing in a healing point that has not healed
    double healOutUntil = 0.0;     // stepping out of it to walk in again
    double nextVideoSlot = 0.0;  // the next try at a slot that opens by video
    double nextEvolve = 120.0;  // the first casting after two minutes
    std::vector<game::BattleArea*> areasOf;  // one land's areas, for a look
    std::map<std::string, int> pressesOnScreen;

    // Travelling back to grind on an earlier map.
    int grindFor = 0;          // the map (1-based) whose groups the squad could not beat; 0: none
    float needPower = 0.0f;    // the weakest group seen there
    int wantMap = 0;           // the map to choose on the map screen; 0: the next one
    bool travelling = false;   // on its way back (reported once)
    float grindPower = 0.0f;   // the squad's full power at its best while grinding
    double grindGrewAt = 0.0;  // when that last grew
    double lastExperienceTime = 0.0;

    // Goals that lead nowhere.
    Goal watchedGoal = Goal::Wait;
    platform::Vector3 watchedTarget;
    double watchedSince = 0.0;
    float watchedDistance = 0.0f;
    struct Ignore {
        platform::Vector3 place;
        double until = 0.0;
    };
    std::vector<Ignore> ignored;

    // Progress, milestones and stop.
    Progress last;
    Progress watchedProgress;
    double lastProgressTime = 0.0;
    double nextSample = 60.0;
    int lastMap = 0;
    int lastSpecies = 0;
    int lastEvolved = 0;
    std::vector<std::vector<bool>> landsOpen;
    std::vector<bool> slotsOpen;
    std::vector<std::vector<int>> gateCoins;
    bool wasDead = false;
    bool recording = false;
    std::string lastActivity;
    double activitySince = 0.0;
    long soakBaseMemory = 0;  // kB at the first hour
    int soakBasePools = 0;
    int soakHighestMap = 0;   // the highest map when that measure was taken
    struct Payment {
        int map = 0, land = 0, coins = 0, fed = 0;
        double last = 0.0;
    } paying;
    bool done = false;
    int exitCode = 0;
    std::string outcome;
};

}  // namespace autoplay
