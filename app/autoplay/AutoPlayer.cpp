#include "autoplay/AutoPlayer.h"

#include "activities/Egg.h"
#include "activities/EggTimer.h"
#include "activities/PointFishing.h"
#include "battle/BattleFishing.h"
#include "battle/BattleArea.h"
#include "battle/MonsterControl.h"
#include "battle/PlayerCombat.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "data/DataMyCollection.h"
#include "data/MapData.h"
#include "data/MonsterData.h"
#include "data/MySquad.h"
#include "game/Game.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Physics.h"
#include "platform/pool/Pool.h"
#include "platform/scene/Node.h"
#include "platform/ui/WidgetPress.h"
#include "player/PlayerController.h"
#include "ui/PopupManager.h"
#include "ui/UnlockSlot.h"
#include "ui/UIInventory.h"
#include "ui/SelectReplacePet.h"
#include "ui/BoxUIInfoPet.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"
#include "world/Gate.h"
#include "world/GateTele.h"
#include "world/HealthArea.h"
#include "world/HealthAreaTutorial.h"
#include "tutorial/TutorialController.h"
#include "world/LandControl.h"
#include "world/MapController.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <limits>

namespace autoplay {

namespace {

using game::GameController;
using game::GameManager;
using platform::Vector3;

constexpr double DecideEvery = 0.5;  // seconds between fresh choices of goal
constexpr double PressEvery = 0.4;   // a finger does not tap faster than this
constexpr double ReplanEvery = 1.0;  // seconds between path searches to the same goal
constexpr float Arrived = 0.8f;      // world units: close enough to a corner
constexpr float HealBelow = 0.45f;   // squad health fraction that sends it to heal
constexpr double GiveUpAfter = 30.0; // seconds at a goal that does nothing
constexpr double IgnoreFor = 180.0;  // then it is left alone this long
constexpr double SquadLookEvery = 60.0;  // seconds between looks at what the squad could use
constexpr double EvolveEvery = 300.0;    // seconds between tries at an evolution (it takes a video)
constexpr double FishEvery = 240.0;  // seconds between castings: fights come first
constexpr double FishTapEvery = 0.12; // a finger reeling in taps about eight times a second
constexpr double VideoSlotEvery = 600.0;  // seconds between tries at a slot that opens by video
constexpr float BeatShare = 0.7f;    // a group is taken on up to this share of the squad's power
constexpr double TryWeakestFor = 180.0;  // seconds of fighting a too-strong group for nothing

float Flat(Vector3 a, Vector3 b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool LandOpen(const game::LandControl* land) {
    const game::TileMapData* tile = land != nullptr ? land->Tile() : nullptr;
    return tile != nullptr && tile->isOpen;
}

// Lands far from the hero are switched off and on again as he walks (only what
// is near is shown), so whether a thing is on show says nothing about whether it
// is there: an area or egg counts when it is on within its land. Choosing by what
// was on show walked the hero to and fro at the edge where a land switches.
bool OnInLand(const platform::Node& node, const game::LandControl* land) {
    for (const platform::Node* n = &node; n != nullptr; n = n->Parent()) {
        if (land != nullptr && n == &land->GetNode()) return true;
        if (!n->ActiveSelf()) return false;
    }
    return true;
}

}  // namespace

AutoPlayer::AutoPlayer(game::Game& g, AutoplayOptions o) : game(g), options(std::move(o)), timeline(options.timelinePath) {}

double AutoPlayer::Now() const { return game.GetScene().GetClock().PreciseTime(); }

const char* AutoPlayer::GoalName() const {
    switch (goal) {
        case Goal::Wait: return "wait";
        case Goal::Heal: return "heal";
        case Goal::Tame: return "tame";
        case Goal::Egg: return "egg";
        case Goal::Fish: return "fish";
        case Goal::PayGate: return "pay gate";
        case Goal::Teleport: return "teleport";
        case Goal::Fight: return "fight";
    }
    return "?";
}

void AutoPlayer::Before(float /*step*/) {
    game.GetInput().SetAxes({});
    if (done) return;
    auto* gc = GameController::ins;
    auto* gm = GameManager::ins;
    if (gc == nullptr || gm == nullptr || gc->player == nullptr) return;

    if (!recording) {
        // The record starts once the hero first stands on the map, with the saves loaded.
        if (gc->LoadingMap() || gc->mapController == nullptr) return;
        recording = true;
    }
    Record();
    CheckStop();
    if (done) return;
    Announce();

    if (HandleScreens()) return;
    if (gc->LoadingMap() || gc->mapController == nullptr) return;
    if (gc->player->playerStatus != game::PlayerStatus::FreeTime && gc->player->playerStatus != game::PlayerStatus::Battle) {
        return;
    }
    if (Now() >= nextDecision) {
        nextDecision = Now() + DecideEvery;
        Decide();
        WatchGoal();
        if (std::getenv("TAMERLANDS_BOT_TRACE") != nullptr) {
            const Vector3 h = HeroPosition();
            bool dead = false;
            const float health = SquadHealth(dead);
            std::fprintf(stderr, "%.1f %s hero %.1f,%.1f target %.1f,%.1f health %.2f%s power %.0f corners %zu status %d area %d fight %d state %d grind %d/%.0f want %d\n",
                         Now(), GoalName(), h.x, h.z, target.x, target.z, health, dead ? " (a pet down)" : "", SquadPower(), corners.size(),
                         static_cast<int>(GameController::ins->player->playerStatus),
                         fightArea != nullptr ? static_cast<int>(fightArea->statusBattle) : -1,
                         fightArea != nullptr ? static_cast<int>(fightArea->isFight) : -1,
                         static_cast<int>(GameController::ins->gameState), grindFor, needPower, wantMap);
            if (std::getenv("TAMERLANDS_BOT_TRACE")[0] == '2') {
                for (const Vector3& c : corners) std::fprintf(stderr, "   corner %.1f,%.1f\n", c.x, c.z);
            }
        }
    }
    Steer();
    // TAMERLANDS_BOT_TRACE=4: the hero and the stick at every frame.
    if (const char* t = std::getenv("TAMERLANDS_BOT_TRACE"); t != nullptr && t[0] == '4') {
        const Vector3 h = HeroPosition();
        std::fprintf(stderr, "%.3f frame hero %.2f,%.2f axes %.2f,%.2f status %d\n", Now(), h.x, h.z,
                     game.GetInput().Axes().x, game.GetInput().Axes().y,
                     static_cast<int>(GameController::ins->player->playerStatus));
    }
}

// --- what is going on ------------------------------------------------------------

// The kind of thing under way in the game, as a watcher would name it; empty for
// walking about. Read from the game, not from the bot's own goal, so that a
// restart test can stop the game in the middle of each.
const char* AutoPlayer::Activity() const {
    auto* gc = GameController::ins;
    auto* ui = game::UIManager::ins;
    auto* popups = game::PopupManager::ins;
    // (The loading screen of the start is not a journey.)
    if (gc->LoadingMap() || (ui != nullptr && ui->current == game::MenuUI::ChoiceMap)) return "teleport";
    if (popups != nullptr) {
        switch (popups->current) {
            case game::MenuPopup::Tame: return "tame";
            case game::MenuPopup::Egg:
            case game::MenuPopup::EggOpen: return "egg";
            case game::MenuPopup::Evolve: return "evolve";
            case game::MenuPopup::Treasure: return "treasure";
            case game::MenuPopup::None: break;
        }
    }
    if (ui != nullptr) {
        if (ui->current == game::MenuUI::Fishing) return "fishing";
        if (ui->current == game::MenuUI::Evolve) return "evolve";
        if (ui->current == game::MenuUI::Inventory) return "inventory";
        if (ui->current == game::MenuUI::Revive) return "revive";
    }
    if (gc->player->playerStatus == game::PlayerStatus::TamePet) return "tame";
    if (paying.coins > 0) return "gate";
    if (gc->gameState == game::GameState::OnBattle) return "fight";
    if (auto* combat = gc->player->playerCombat; combat != nullptr) {
        if (game::BattleArea* area = combat->battleArea.Get(); area != nullptr && area->isFight) return "fight";
    }
    for (game::HealthArea* heal : gc->mapController != nullptr ? gc->mapController->healthArea
                                                               : std::vector<game::HealthArea*>{}) {
        bool anyDead = false;
        if (heal != nullptr && heal->PlayerInside() && SquadHealth(anyDead) < 0.999f) return "heal";
    }
    return "";
}

void AutoPlayer::Announce() {
    if (!options.announce && options.killDuring.empty()) return;
    const char* now = Activity();
    if (now != lastActivity) {
        lastActivity = now;
        activitySince = Now();
        if (options.announce && *now != '\0') {
            std::printf("activity %s %.1f\n", now, Now());
            std::fflush(stdout);
        }
    }
    // The restart test: the process dies as a power cut would take it, a moment
    // into the activity, with no chance to save or close anything.
    if (!options.killDuring.empty() && !lastActivity.empty() &&
        ("," + options.killDuring + ",").find("," + lastActivity + ",") != std::string::npos &&
        Now() - activitySince >= options.killAfter) {
        std::printf("killed during %s %.1f\n", now, Now());
        std::fflush(stdout);
        std::raise(SIGKILL);
    }
}

// --- screens -----------------------------------------------------------------

bool AutoPlayer::Press(const std::string& name, double every) {
    if (Now() < nextPress) return false;
    const auto result = platform::ui::PressWidget(game.GetScene(), name);
    if (std::getenv("TAMERLANDS_BOT_TRACE") != nullptr && result == platform::ui::PressResult::Pressed && name != "BtnTap") {
        std::fprintf(stderr, "%.1f press %s: %s\n", Now(), name.c_str(), platform::ui::Describe(result, name).c_str());
    }
    if (result != platform::ui::PressResult::Pressed) return false;
    nextPress = Now() + (every > 0.0 ? every : PressEvery);
    return true;
}

// The first of `names` that can be pressed and has not yet been pressed twice on
// this showing of the screen: a button that changes nothing (a video that is not
// available) is given up for the next choice, as a player would.
bool AutoPlayer::PressFirst(std::initializer_list<const char*> names) {
    if (Now() < nextPress) return false;
    for (const char* name : names) {
        int& count = pressesOnScreen[name];
        if (count >= 2) continue;
        if (Press(name)) {
            ++count;
            return true;
        }
    }
    return false;
}

bool AutoPlayer::HandleScreens() {
    auto* ui = game::UIManager::ins;
    auto* popups = game::PopupManager::ins;
    if (ui == nullptr) return false;
    const int screen = static_cast<int>(ui->current);
    const int popup = popups != nullptr ? static_cast<int>(popups->current) : 0;
    if (screen != lastScreen || popup != lastPopup) {
        lastScreen = screen;
        lastPopup = popup;
        screenSince = Now();
        pressesOnScreen.clear();
    }
    const double shown = Now() - screenSince;
    // A short pause on every new screen, as a player reads it first.
    if (shown < 0.5) return popup != 0 || (ui->current != game::MenuUI::GamePlay && ui->current != game::MenuUI::None);

    // The tutorial's overlays: each has one button, the thing to do.
    for (const char* overlay : {"BtnTutorialMove", "BtnTutorialEvolve", "BtnTutorialInventory"}) {
        if (platform::ui::FindWidget(game.GetScene(), overlay) != nullptr) {
            Press(overlay);
            return true;
        }
    }

    if (popups != nullptr) {
        switch (popups->current) {
            case game::MenuPopup::Tame:
                if (FreeSquadSlots() > 0 && PressFirst({"BtnAddTeam"})) return true;
                if (PressFirst({"BtnCollection", "BtnAddTeam", "BtnClose"})) return true;
                return true;
            case game::MenuPopup::Treasure:
                PressFirst({"BtnClaim", "BtnLoseIt", "BtnClose"});
                return true;
            case game::MenuPopup::Egg:
                PressFirst({"BtnClaim", "BtnClose"});
                return true;
            case game::MenuPopup::EggOpen:
                // The egg opens by itself and hands over to the new-monster popup.
                PressFirst({"BtnClose"});
                return true;
            case game::MenuPopup::Evolve:
                // Evolving takes a video: worth it whenever one is to be had.
                PressFirst({"BtnEvolveVideo", "BtnClose"});
                return true;
            case game::MenuPopup::None: break;
        }
    }
    switch (ui->current) {
        case game::MenuUI::Loading:
        case game::MenuUI::LoadScene:
            return true;
        case game::MenuUI::Revive:
            PressFirst({"BtnHealingPoint"});
            return true;
        case game::MenuUI::ChoiceMap: {
            auto* gm = GameManager::ins;
            const int current = gm->mapChoice;
            const int maps = static_cast<int>(gm->mapData.size());
            int next = current;
            if (current < maps && gm->mapData[static_cast<size_t>(current)].locationCanGo && MapAllOpen()) next = current + 1;
            // Travelling back to grind, or on again to the map it left for that.
            if (wantMap > 0) next = wantMap;
            PressFirst({("BtnMap" + std::to_string(next)).c_str(), "BtnClose"});
            return true;
        }
        case game::MenuUI::Fishing:
            // Reeling in is tapping as fast as a finger can: the line slips back all the time.
            Press("BtnTap", FishTapEvery);
            return true;
        case game::MenuUI::Evolve:
            PressFirst({"BtnOk", "BtnOk2", "BtnClose"});
            return true;
        case game::MenuUI::Inventory:
            HandleInventory(shown);
            return true;
        case game::MenuUI::GamePlay:
        case game::MenuUI::None:
        case game::MenuUI::Home:
            break;
    }
    // The play screen's own buttons hide once pressed and come back on the next
    // visit, so they are not given up after two presses as a screen's are.
    // A gate's choice panel: pay with coins.
    if (goal == Goal::PayGate && Press("BtnPayCoin")) return true;
    // Standing at an egg: take it.
    if (goal == Goal::Egg && Press("BtnEgg")) return true;
    // At a fishing point: cast.
    if (goal == Goal::Fish && Press("BtnFishing")) {
        nextFishing = Now() + FishEvery;
        return true;
    }
    // A carried egg that is ready: open it from the HUD's slot.
    if (auto* hud = ui->gamePlay; hud != nullptr && hud->eggTimer != nullptr && hud->eggTimer->canOpen &&
                                  Press("BtnOpenEgg")) {
        return true;
    }
    return false;
}

// --- the squad ------------------------------------------------------------------

namespace {

// A pet's worth as the bot reckons it: hit points times attack at full health, at
// the level it soon reaches in a squad whose highest level is `squadLevel`. Every
// squad pet earns the full experience of each kill, so a species tamed at level 1
// climbs to the squad's level within a few battles: a player fields it for what it
// will be. Rated by its level now, a new map's species never displaced the first
// map's pets at their level cap, and the squad stood on later maps too weak to win.
float Strength(const game::DataMyCollection& record, int squadLevel) {
    const int soon = std::max(record.levelMonster, std::min(squadLevel, record.LevelCap()));
    if (soon == record.levelMonster) return record.maxHp * record.atkCurrent;
    game::DataMyCollection future = record;
    future.levelMonster = soon;
    future.CalculatorPower();
    return future.maxHp * future.atkCurrent;
}

}  // namespace

// What a visit to the inventory would change: a locked slot whose level is reached
// and whose price the coins cover, and the strongest collection pet outside the
// squad for an empty slot, or for the weakest pet when it is clearly stronger.
AutoPlayer::SquadPlan AutoPlayer::PlanSquad() const {
    auto* gm = GameManager::ins;
    SquadPlan plan;
    const auto& records = gm->myCollectionDatas;
    int highest = 0;
    for (const auto& record : records) {
        if (record.unlock) highest = std::max(highest, record.levelMonster + 1);
    }
    std::vector<bool> inSquad(records.size(), false);
    int squadLevel = 0;
    for (size_t i = 0; i < gm->squadPetUse.size(); ++i) {
        const game::MySquad& slot = gm->squadPetUse[i];
        if (slot.unlock && slot.idPet >= 0 && slot.idPet < static_cast<int>(records.size())) {
            inSquad[static_cast<size_t>(slot.idPet)] = true;
            squadLevel = std::max(squadLevel, records[static_cast<size_t>(slot.idPet)].levelMonster);
        }
        if (!slot.unlock && plan.openSlot < 0 && plan.saveFor < 0 &&
            slot.typeUnlock == game::MySquad::TypeUnlock::Level && highest >= slot.requiredMonster) {
            (gm->Coin() >= slot.price ? plan.openSlot : plan.saveFor) = static_cast<int>(i);
        }
        if (!slot.unlock && plan.videoSlot < 0 && slot.typeUnlock == game::MySquad::TypeUnlock::Video &&
            Now() >= nextVideoSlot) {
            plan.videoSlot = static_cast<int>(i);
        }
    }
    float best = 0.0f;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!records[i].unlock || inSquad[i] || records[i].Dead()) continue;
        const float strength = Strength(records[i], squadLevel);
        if (strength <= best) continue;
        best = strength;
        plan.pet = static_cast<int>(i);
    }
    if (plan.pet < 0) return plan;
    float weakest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < gm->squadPetUse.size(); ++i) {
        const game::MySquad& slot = gm->squadPetUse[i];
        if (!slot.unlock) continue;
        if (slot.idPet < 0 || slot.idPet >= static_cast<int>(records.size())) {
            plan.slot = static_cast<int>(i);
            return plan;
        }
        const float strength = Strength(records[static_cast<size_t>(slot.idPet)], squadLevel);
        if (strength < weakest) {
            weakest = strength;
            plan.slot = static_cast<int>(i);
        }
    }
    if (plan.slot >= 0 && best <= weakest * 1.15f) plan.slot = -1;
    if (plan.slot < 0) plan.pet = -1;
    return plan;
}

// On the inventory screen, as a player does it: open the slot (its unlock button,
// then the coins on the panel), pick the pet in the collection, tap the slot it
// goes to; then close. A button that does nothing twice is given up, and a visit
// ends after ten seconds whatever happened.
void AutoPlayer::HandleInventory(double shown) {
    auto* inventory = game::UIManager::ins->inventory;
    if (inventory != nullptr && inventory->unlockSlot != nullptr && inventory->unlockSlot->GetNode().ActiveInHierarchy()) {
        // Coins where the panel takes them, else its video (the only way for some
        // slots); a video that brings nothing leaves the panel up, to be closed.
        PressFirst({"Bg/BtnCoin", "Bg/BtnVideo", "Bg/BtnClose"});
        return;
    }
    if (shown < 10.0) {
        const SquadPlan plan = PlanSquad();
        if (plan.openSlot >= 0) {
            const std::string unlock = "BoxTeam " + std::to_string(plan.openSlot) + "/Lock/BtnUnlock";
            if (PressFirst({unlock.c_str()})) return;
        }
        if (plan.openSlot < 0 && plan.videoSlot >= 0) {
            const std::string unlock = "BoxTeam " + std::to_string(plan.videoSlot) + "/Lock/BtnUnlock";
            if (PressFirst({unlock.c_str()})) {
                // Videos that bring nothing (none to be had) are not asked for again soon.
                nextVideoSlot = Now() + VideoSlotEvery;
                return;
            }
        }
        if (plan.pet >= 0) {
            const bool picking = inventory != nullptr && inventory->selectReplacePet != nullptr &&
                                 inventory->selectReplacePet->GetNode().ActiveInHierarchy();
            const int id = GameManager::ins->monsterDatas[static_cast<size_t>(plan.pet)].idMonster;
            const std::string pick = "BoxPet " + std::to_string(id) + "/BtnChoice";
            const std::string slot = "BoxTeam " + std::to_string(plan.slot) + "/BtnChoice";
            if (PressFirst({picking ? slot.c_str() : pick.c_str()})) return;
        }
    }
    PressFirst({"BtnClose"});
}

// --- choosing a goal -------------------------------------------------------------

void AutoPlayer::Decide() {
    auto* gc = GameController::ins;
    auto* gm = GameManager::ins;
    game::MapController* map = gc->mapController;
    const Vector3 hero = HeroPosition();
    standStill = false;
    fightArea = nullptr;
    teleGates.clear();
    wantMap = 0;  // set again below while a journey is the goal
    for (game::GateTele* tele : OpenTeleportGates()) teleGates.push_back(tele->GetNode().Position());

    bool anyDead = false;
    const float health = SquadHealth(anyDead);
    const bool fighting = gc->gameState == game::GameState::OnBattle;

    auto* ui = game::UIManager::ins;
    // 1. A squad that is low heals before anything else, unless it is winning a fight.
    if ((anyDead || health < HealBelow) && !(fighting && health > 0.25f && !anyDead) && HealTarget(hero)) return;

    // 2. A beaten new species waiting to be tamed: walk up to it.
    for (game::LandControl* land : map->allLandInMap) {
        if (!LandOpen(land)) continue;
        for (game::BattleArea* area : land->allBattleAreas) {
            for (game::MonsterControl* waiting : area->MonsterWaitTame()) {
                if (waiting == nullptr || !waiting->GetNode().ActiveInHierarchy() ||
                    Ignored(waiting->GetNode().Position())) {
                    continue;
                }
                goal = Goal::Tame;
                target = waiting->GetNode().Position();
                return;
            }
        }
    }

    // The tutorial's last hint sends the hero to its healing point: a new player
    // follows it, whatever the squad's health.
    const auto* tutorial = game::TutorialController::ins;
    if (tutorial != nullptr && !tutorial->skipTutorial && !fighting &&
        (tutorial->healling.state == game::TutorialNode::State::Start ||
         tutorial->healling.state == game::TutorialNode::State::Running) &&
        HealTarget(hero, true)) {
        return;
    }

    // Out of battle, now and then: the squad's upkeep on the inventory screen, and
    // an evolution from the HUD's squad boxes.
    const game::BattleArea* battle = gc->player->playerCombat != nullptr ? gc->player->playerCombat->battleArea.Get() : nullptr;
    const bool inBattle = battle != nullptr && battle->isFight;
    if (!inBattle && !fighting && ui != nullptr && ui->current == game::MenuUI::GamePlay) {
        if (Now() >= nextSquadLook) {
            nextSquadLook = Now() + SquadLookEvery;
            if (PlanSquad().Any() && Press("BtnInventory")) {
                goal = Goal::Wait;
                return;
            }
        }
        if (Now() >= nextEvolve && ui->gamePlay != nullptr) {
            nextEvolve = Now() + EvolveEvery;
            for (size_t i = 0; i < ui->gamePlay->infoPets.size(); ++i) {
                const game::BoxUIInfoPet* box = ui->gamePlay->infoPets[i];
                if (box == nullptr || !box->EvolveShown()) continue;
                if (Press("BoxUIInfoPet " + std::to_string(i) + "/BtnEvolve")) {
                    goal = Goal::Wait;
                    return;
                }
            }
        }
    }

    // 3. Every land open: on through the teleport gate; or, grinding on an earlier
    // map, on to the map it left once the squad at full health is as strong as the
    // weakest group it saw there (the one it tries first).
    // On the way back, it keeps to it: the squad healed on the way could take on
    // a group again, lose, and turn back to the gate, to and fro across the map.
    if (travelling && TravelTo(gm->mapChoice - 1, hero)) return;
    // Grinding that has not made the squad grow for a while: a player tries again.
    const bool grinding = grindFor > gm->mapChoice;
    const bool tryAgain = Now() - grindGrewAt > options.stuckMinutes * 30.0;
    if (grinding && (FullPower() >= needPower || tryAgain)) {
        if (TravelTo(grindFor, hero)) return;
    } else if (!grinding && MapAllOpen() && gm->mapChoice < static_cast<int>(gm->mapData.size()) && TravelTo(0, hero)) {
        // (The last map's gate leads to itself: there the bot stays and fights.)
        return;
    }

    // 4. A gate the coins can pay (or make good headway on: it keeps what was fed),
    // unless they are being kept for a squad slot that is already offered: a third
    // pet is worth more than a land a little sooner.
    const bool saving = PlanSquad().saveFor >= 0;
    for (game::LandControl* land : saving ? std::vector<game::LandControl*>{} : map->allLandInMap) {
        if (!LandOpen(land)) continue;
        for (game::Gate* gate : land->allGateInLand) {
            if (gate == nullptr || gate->gateData == nullptr || LandOpen(gate->landOpen) ||
                Ignored(gate->GetNode().Position())) {
                continue;
            }
            const int left = gate->gateData->coinRequired - gate->gateData->coinCurrent;
            if (left <= 0 || gm->Coin() <= 0) continue;
            if (gm->Coin() >= left || gm->Coin() * 2 >= left) {
                goal = Goal::PayGate;
                // Into the arch from the land's side, square on: its sides are solid.
                const Vector3 at = gate->GetNode().Position();
                const Vector3 front = at - gate->GetNode().Forward() * 2.5f;
                const bool lined = Flat(hero, front) < 0.8f || Flat(hero, at) < 2.0f;
                target = lined ? at : front;
                standStill = Flat(at, hero) < 0.7f;
                return;
            }
        }
    }

    // 5. An unclaimed egg on an open land, when none is carried.
    const auto* hud = game::UIManager::ins != nullptr ? game::UIManager::ins->gamePlay : nullptr;
    const bool carrying = hud != nullptr && hud->eggTimer != nullptr && hud->eggTimer->hasEgg;
    for (game::LandControl* land : carrying ? std::vector<game::LandControl*>{} : map->allLandInMap) {
        if (!LandOpen(land) || land->egg == nullptr) continue;
        const game::TileMapData* tile = land->Tile();
        if (tile == nullptr || !tile->hasEgg || tile->claimEgg || !OnInLand(land->egg->GetNode(), land) ||
            Ignored(land->egg->GetNode().Position())) {
            continue;
        }
        goal = Goal::Egg;
        target = land->egg->GetNode().Position();
        return;
    }

    // 6. Now and then, fish at an open land's fishing point while its water is empty.
    if (Now() >= nextFishing) {
        for (game::LandControl* land : map->allLandInMap) {
            if (!LandOpen(land) || land->battleFishing == nullptr) continue;
            auto* point = land->GetNode().GetComponentInChildren<game::PointFishing>(true);
            if (point == nullptr || !point->CanFish() || !OnInLand(point->GetNode(), land) ||
                Ignored(point->GetNode().Position())) {
                continue;
            }
            goal = Goal::Fish;
            target = point->GetNode().Position();
            standStill = Flat(target, hero) < 0.6f;
            return;
        }
    }

    // 7. Fight: the strongest group the squad can still beat, nearest first among equals.
    const float squad = SquadPower();
    const game::BattleArea* best = nullptr;
    float bestScore = -1.0f;
    const game::BattleArea* weakest = nullptr;
    float weakestPower = std::numeric_limits<float>::max();
    for (game::LandControl* land : map->allLandInMap) {
        if (!LandOpen(land)) continue;
        // What was fished stands in the land's fishing area, fought like any group.
        areasOf.assign(land->allBattleAreas.begin(), land->allBattleAreas.end());
        if (land->battleFishing != nullptr) areasOf.push_back(land->battleFishing);
        for (game::BattleArea* area : areasOf) {
            if (area == nullptr || !OnInLand(area->GetNode(), land)) continue;
            if (area->statusBattle != game::StatusBattle::MonsterNormal) continue;
            const float power = AreaPower(*area);
            if (power < weakestPower) {
                weakestPower = power;
                weakest = area;
            }
            if (power > squad * BeatShare) continue;
            const float distance = Flat(area->GetNode().Position(), hero);
            const float score = power - distance * 0.01f * power;
            if (score > bestScore) {
                bestScore = score;
                best = area;
            }
        }
    }
    const bool nothingToBeat = best == nullptr;
    // A group chosen before is kept while it is there to beat, and above all while
    // its battle runs: switching at every look walks the hero to and fro between two.
    if (game::BattleArea* kept = committed.Get(); kept != nullptr &&
                                                 LandOpen(kept->GetNode().GetComponentInParent<game::LandControl>()) &&
                                                 OnInLand(kept->GetNode(), kept->GetNode().GetComponentInParent<game::LandControl>()) &&
                                                 kept->statusBattle == game::StatusBattle::MonsterNormal &&
                                                 !Ignored(kept->GetNode().Position())) {
        const bool inBattle = kept->isFight && gc->player->playerCombat != nullptr &&
                              gc->player->playerCombat->battleArea == kept;
        // Chosen under 70 % of the squad, kept up to 100 %: a squad that lost a little
        // health on the way does not turn round.
        if (inBattle || AreaPower(*kept) <= squad || best == nullptr) best = kept;
    }
    if (best == nullptr && weakest != nullptr && health < 0.95f && !fighting) {
        // Nothing it can beat as it is: heal to full first, then try the weakest.
        if (HealTarget(hero)) return;
    }
    // Nothing here to beat even at full health, or a while of trying the weakest
    // group earned nothing: back to the map before, to grind there until the squad
    // is strong enough for the weakest group seen here. The experience earned there
    // is the progress.
    if (nothingToBeat && weakest != nullptr && !fighting && gm->mapChoice > 1 &&
        (weakestPower > FullPower() || Now() - lastExperienceTime > TryWeakestFor)) {
        if (gm->mapChoice > grindFor) {
            grindFor = gm->mapChoice;
            grindPower = FullPower();
            grindGrewAt = Now();
        }
        if (gm->mapChoice == grindFor) needPower = weakestPower;  // its latest look
        if (TravelTo(gm->mapChoice - 1, hero)) {
            if (!travelling) {
                travelling = true;
                timeline.Event(Now(), "travel_back", {{"from", gm->mapChoice}, {"to", gm->mapChoice - 1},
                                                      {"need", std::round(needPower)}, {"power", std::round(FullPower())}});
            }
            return;
        }
    }
    if (best == nullptr) best = weakest;
    // No normal group to take on: a rare one, which is fought after a video.
    if (best == nullptr) {
        for (game::LandControl* land : map->allLandInMap) {
            if (!LandOpen(land)) continue;
            for (game::BattleArea* area : land->allBattleAreas) {
                if (area == nullptr || !OnInLand(area->GetNode(), land) ||
                    area->statusBattle != game::StatusBattle::MonsterRare || Ignored(area->GetNode().Position())) {
                    continue;
                }
                if (AreaPower(*area) > squad * 0.8f) continue;
                best = area;
                break;
            }
            if (best != nullptr) break;
        }
    }
    if (best != nullptr) {
        goal = Goal::Fight;
        fightArea = best;
        committed = const_cast<game::BattleArea*>(best);
        target = best->GetNode().Position();
        standStill = Flat(target, hero) < 1.0f;
        return;
    }
    // Nothing to fight now: wait at the healing point nearest the action for a respawn.
    goal = Goal::Wait;
}

// To the nearest open healing point (or the tutorial's own); false when there is none.
bool AutoPlayer::HealTarget(Vector3 hero, bool tutorialOnly) {
    float best = std::numeric_limits<float>::max();
    for (game::HealthArea* heal : GameController::ins->mapController->healthArea) {
        if (heal == nullptr || !LandOpen(heal->landOwen)) continue;
        if (tutorialOnly && dynamic_cast<game::HealthAreaTutorial*>(heal) == nullptr) continue;
        const float d = Flat(heal->GetNode().Position(), hero);
        if (d < best) {
            best = d;
            target = heal->GetNode().Position();
        }
    }
    if (best == std::numeric_limits<float>::max()) return false;
    goal = Goal::Heal;
    standStill = best < 0.6f;
    // A healing point heals as the hero walks in: a pet beaten while he already
    // stood there stays down. A player then steps out and in again.
    if (!standStill) {
        healStandSince = -1.0;
    } else if (healStandSince < 0.0) {
        healStandSince = Now();
    } else if (Now() - healStandSince > 3.0) {
        healStandSince = -1.0;
        healOutUntil = Now() + 1.5;
    }
    if (Now() < healOutUntil) {
        target = target + Vector3{3.0f, 0.0f, 0.0f};
        standStill = false;
    }
    return true;
}

// The teleport gates of open lands, on show or not (a land far from the hero is
// switched off: choosing by what was on show turned him back and forth at the
// distance where the last land switches).
std::vector<game::GateTele*> AutoPlayer::OpenTeleportGates() const {
    std::vector<game::GateTele*> teles, open;
    GameController::ins->mapController->GetNode().GetComponentsInChildren(teles, true);
    for (game::GateTele* tele : teles) {
        const auto* land = tele->GetNode().GetComponentInParent<game::LandControl>();
        if (LandOpen(land) && OnInLand(tele->GetNode(), land)) open.push_back(tele);
    }
    return open;
}

// Into the nearest teleport gate of an open land, to choose map `map` (1-based) on the map
// screen, or 0 for the next one; false when no gate is on show.
bool AutoPlayer::TravelTo(int map, Vector3 hero) {
    float best = std::numeric_limits<float>::max();
    const Vector3 before = target;
    for (game::GateTele* tele : OpenTeleportGates()) {
        const Vector3 at = tele->GetNode().Position();
        if (Ignored(at)) continue;
        // The gate it walks to already is kept: halfway between two, the nearer one
        // changed with every step.
        if (goal == Goal::Teleport && Flat(at, before) < 0.5f) {
            best = 0.0f;
            target = at;
            break;
        }
        if (Flat(at, hero) >= best) continue;
        best = Flat(at, hero);
        target = at;
    }
    if (best == std::numeric_limits<float>::max()) return false;
    goal = Goal::Teleport;
    wantMap = map;
    return true;
}

// A player who stands at something that does nothing for a while walks away from
// it; the timeline says so, since it is a finding about the game.
void AutoPlayer::WatchGoal() {
    const bool fresh = goal != watchedGoal || Flat(target, watchedTarget) > 1.5f;
    // Getting nearer is headway too: a long walk to a far gate is not a goal that does nothing.
    const float distance = Flat(HeroPosition(), target);
    if (fresh || !(last == watchedProgress) || distance < watchedDistance - 1.0f) {
        watchedGoal = goal;
        watchedTarget = target;
        watchedSince = Now();
        watchedProgress = last;
        watchedDistance = distance;
        return;
    }
    const bool patient = goal == Goal::Fight || goal == Goal::Wait || goal == Goal::Heal;
    if (patient || Now() - watchedSince < GiveUpAfter) return;
    ignored.push_back({target, Now() + IgnoreFor});
    timeline.Event(Now(), "gave_up", {{"goal", GoalName()}, {"at", {std::round(static_cast<double>(target.x)),
                                                                     std::round(static_cast<double>(target.z))}}});
    watchedSince = Now();
}

bool AutoPlayer::Ignored(Vector3 place) const {
    for (const auto& entry : ignored) {
        if (entry.until > Now() && Flat(entry.place, place) < 1.5f) return true;
    }
    return false;
}

// --- moving ----------------------------------------------------------------------

void AutoPlayer::Steer() {
    if (goal == Goal::Wait || standStill) return;
    const Vector3 hero = HeroPosition();
    // Inside a battle area the fight comes to the hero; stay once past its edge. A
    // rare group only fights after its video: ask for it now and then.
    if (goal == Goal::Fight && fightArea != nullptr && Now() < stepOutUntil) {
        // Out of the area for a moment: a group only takes up a hero who walks in.
        const Vector3 away = target + Vector3{0, 0, -(fightArea->radius + 2.0f)};
        platform::Vector2 axes{away.x - hero.x, away.z - hero.z};
        const float length = std::sqrt(axes.x * axes.x + axes.y * axes.y);
        if (length > 0.3f) game.GetInput().SetAxes({axes.x / length, axes.y / length});
        return;
    }
    if (goal == Goal::Fight && fightArea != nullptr && Flat(hero, target) < fightArea->radius * 0.4f) {
        // (The area marks its rare offer as a fight; an accepted one puts the game in battle.)
        if (fightArea->statusBattle == game::StatusBattle::MonsterRare &&
            GameController::ins->gameState != game::GameState::OnBattle && Now() >= nextRarePress) {
            nextRarePress = Now() + 20.0;
            Press("BtnFightRare");
        }
        // Standing in a normal group that does not fight (he came in while a screen
        // was up): walk out and in again.
        if (fightArea->statusBattle == game::StatusBattle::MonsterNormal && !fightArea->isFight) {
            if (idleInAreaSince < 0) idleInAreaSince = Now();
            if (Now() - idleInAreaSince > 4.0) {
                stepOutUntil = Now() + 2.5;
                idleInAreaSince = -1.0;
            }
        } else {
            idleInAreaSince = -1.0;
        }
        return;
    }
    if (goal == Goal::Heal && Flat(hero, target) < 0.6f) return;
    if ((goal == Goal::PayGate) && Flat(hero, target) < 0.7f) return;

    auto* nav = game.GetScene().GetFacility<platform::NavWorld>();
    if (nav != nullptr && (pathTime < 0 || Now() - pathTime > ReplanEvery || Flat(pathGoal, target) > 0.5f)) {
        pathTime = Now();
        pathGoal = target;
        if (!nav->FindPath(hero, target, 3.0f, corners)) corners.clear();
    }
    // The path's first point is where the hero stood when it was planned: behind him
    // once he walks, so never a corner to head for (heading back to it made him
    // step to and fro at a third of his speed between plans).
    Vector3 next = target;
    for (size_t i = 1; i < corners.size(); ++i) {
        if (Flat(corners[i], hero) > Arrived) {
            next = corners[i];
            break;
        }
    }
    platform::Vector2 axes = KeepToGround(hero, {next.x - hero.x, next.z - hero.z});
    // Held at an edge or a rail end (the hero will not step where his probe finds
    // no ground, and his body is wider than the paths' margin): when a second of
    // pushing got him nowhere, push the stick another way for a moment, as a player
    // would: along one axis, then the other, then square to the way on either side.
    if (Now() - lastSteer > 0.2) {
        // Steering again after standing: the count starts now.
        lastHero = hero;
        lastMoved = Now();
    }
    lastSteer = Now();
    if (Flat(hero, lastHero) > 0.6f) {
        lastHero = hero;
        lastMoved = Now();
    } else if (Now() - lastMoved > 1.0 && Now() >= nudgeUntil) {
        nudgeUntil = Now() + 0.8;
        nudgeAxis = (nudgeAxis + 1) % 4;
        lastMoved = Now();
        lastHero = hero;
    }
    if (Now() < nudgeUntil) {
        switch (nudgeAxis) {
            case 0: axes.y = 0.0f; break;
            case 1: axes.x = 0.0f; break;
            case 2: axes = {-axes.y, axes.x}; break;
            default: axes = {axes.y, -axes.x}; break;
        }
        if (std::abs(axes.x) < 1e-3f && std::abs(axes.y) < 1e-3f) axes = {nudgeAxis % 2 == 0 ? 1.0f : 0.0f, nudgeAxis % 2 == 0 ? 0.0f : 1.0f};
    }
    // Caught for good all the same (his body at a rail's end beside a bridge, where
    // every way he turns is blocked or over water): no nearer to the goal for a
    // few seconds, he walks back toward the middle of the land he stands on and
    // comes at the bridge again square on, along the land's path.
    const float toGoal = Flat(hero, target);
    if (Flat(target, headwayTarget) > 0.5f || toGoal < headwayBest - 1.0f) {
        headwayTarget = target;
        headwayBest = toGoal;
        headwaySince = Now();
    } else if (Now() - headwaySince > 6.0) {
        backOffUntil = Now() + 1.5;
        headwaySince = Now();
        headwayBest = toGoal;
    }
    if (Now() < backOffUntil) {
        float nearest = std::numeric_limits<float>::max();
        for (game::LandControl* land : GameController::ins->mapController->allLandInMap) {
            const Vector3 middle = land->GetNode().Position();
            if (!LandOpen(land) || Flat(middle, hero) >= nearest) continue;
            nearest = Flat(middle, hero);
            axes = {middle.x - hero.x, middle.z - hero.z};
        }
    }
    // A teleport gate that is not the goal is walked round, whatever the way
    // chosen (a nudge too): stepping in opens the map screen, and from the start
    // land's way back he came out on a map he had not meant to leave.
    if (goal != Goal::Teleport) {
        for (const Vector3& gate : teleGates) {
            platform::Vector2 out{hero.x - gate.x, hero.z - gate.z};
            const float d = std::sqrt(out.x * out.x + out.y * out.y);
            if (d > 3.0f || d < 1e-3f) continue;
            out = {out.x / d, out.y / d};
            const float in = -(axes.x * out.x + axes.y * out.y);
            if (in > 0.0f) axes = {axes.x + in * out.x + 0.3f * out.x, axes.y + in * out.y + 0.3f * out.y};
        }
    }
    const float length = std::sqrt(axes.x * axes.x + axes.y * axes.y);
    if (length < 1e-3f) return;
    game.GetInput().SetAxes({axes.x / length, axes.y / length});
}

// A player steers along an edge rather than into the water: the way to the next
// corner is turned, a little at a time either side, until the ground goes on a
// step ahead and no rail stands in it. The paths are the pets' (they keep 0.2
// from edges); the hero stops where his probe, further ahead, finds no ground,
// and his body is wider than that margin: a rail's end caught his shoulder while
// the way ahead of his middle looked clear, and he pushed against it for good.
// The side it turned to last is tried first, or it turned one way and the other
// at every frame and stood still.
platform::Vector2 AutoPlayer::KeepToGround(Vector3 hero, platform::Vector2 way) {
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    auto* physics = game.GetScene().GetFacility<platform::Physics>();
    if (length < 1e-3f || physics == nullptr) return way;
    const platform::Vector2 unit{way.x / length, way.y / length};
    constexpr float Shoulder = 0.45f;  // the hero's body is 0.4 round
    auto clear = [&](platform::Vector2 d) {
        platform::RaycastHit hit;
        const Vector3 step{d.x, 0.0f, d.y};
        const Vector3 ahead = hero + step * 0.9f;
        if (!physics->Raycast(ahead + Vector3{0.0f, 0.5f, 0.0f}, Vector3::Down(), 1.0f, "Ground", hit)) return false;
        const Vector3 side{-d.y * Shoulder, 0.0f, d.x * Shoulder};
        for (const Vector3 from : {hero, hero + side, hero - side}) {
            if (physics->Raycast(from + Vector3{0.0f, 0.3f, 0.0f}, step, 0.7f, game::MapController::WallLayer, hit)) {
                return false;
            }
        }
        return true;
    };
    if (clear(unit)) return unit;
    for (float degrees : {20.0f, 40.0f, 60.0f, 80.0f, 100.0f}) {
        for (float sign : {turnSide, -turnSide}) {
            const float a = sign * degrees * 3.14159265f / 180.0f;
            const platform::Vector2 d{unit.x * std::cos(a) - unit.y * std::sin(a),
                                      unit.x * std::sin(a) + unit.y * std::cos(a)};
            if (clear(d)) {
                turnSide = sign;
                return d;
            }
        }
    }
    return unit;
}

// --- readings --------------------------------------------------------------------

Vector3 AutoPlayer::HeroPosition() const {
    auto* gc = GameController::ins;
    return gc != nullptr && gc->player != nullptr && gc->player->main != nullptr ? gc->player->main->Position()
                                                                                 : Vector3{};
}

// The collection records of the squad's open, occupied slots.
std::vector<const game::DataMyCollection*> AutoPlayer::SquadRecords() const {
    auto* gm = GameManager::ins;
    std::vector<const game::DataMyCollection*> records;
    for (const game::MySquad& slot : gm->squadPetUse) {
        if (!slot.unlock || slot.idPet < 0 || slot.idPet >= static_cast<int>(gm->myCollectionDatas.size())) continue;
        records.push_back(&gm->myCollectionDatas[static_cast<size_t>(slot.idPet)]);
    }
    return records;
}

float AutoPlayer::SquadHealth(bool& anyDead) const {
    float hp = 0.0f, max = 0.0f;
    anyDead = false;
    for (const game::DataMyCollection* record : SquadRecords()) {
        hp += std::max(0.0f, record->hpCurrent);
        max += record->maxHp;
        anyDead = anyDead || record->Dead();
    }
    return max > 0.0f ? hp / max : 1.0f;
}

// Strength as hit points times attack summed over the side: a rough but monotone
// measure that is enough to choose which groups to take on. `full`: at full
// health, what it will be after a healing point, to weigh against groups seen
// earlier.
float AutoPlayer::Power(bool full) const {
    float hp = 0.0f, atk = 0.0f;
    for (const game::DataMyCollection* record : SquadRecords()) {
        hp += full ? record->maxHp : std::max(0.0f, record->hpCurrent);
        atk += record->atkCurrent;
    }
    return hp * atk;
}

float AutoPlayer::AreaPower(const game::BattleArea& area) const {
    float hp = 0.0f, atk = 0.0f;
    for (game::MonsterControl* monster : const_cast<game::BattleArea&>(area).MonsterAlive()) {
        if (monster == nullptr || monster->dataMonster == nullptr) continue;
        // The numbers the monster carries, as its health bar shows them: a rare one
        // holds a whole group's health and attack in one body, which its species and
        // level alone put at about a ninth of what it is.
        hp += std::max(0.0f, monster->health);
        atk += monster->atk;
    }
    return hp * atk;
}

int AutoPlayer::FreeSquadSlots() const {
    int free = 0;
    for (const game::MySquad& slot : GameManager::ins->squadPetUse) free += slot.unlock && slot.idPet == -1 ? 1 : 0;
    return free;
}

bool AutoPlayer::MapAllOpen() const {
    auto* gm = GameManager::ins;
    const int index = gm->mapChoice - 1;
    if (index < 0 || index >= static_cast<int>(gm->mapData.size())) return false;
    for (const auto& tile : gm->mapData[static_cast<size_t>(index)].tileMapDatas) {
        if (!tile.isOpen) return false;
    }
    return true;
}

bool AutoPlayer::EveryLandOpen() const {
    for (const auto& map : GameManager::ins->mapData) {
        for (const auto& tile : map.tileMapDatas) {
            if (!tile.isOpen) return false;
        }
    }
    return true;
}

AutoPlayer::Progress AutoPlayer::Measure() const {
    auto* gm = GameManager::ins;
    Progress p;
    p.coins = gm->Coin();
    for (const auto& record : gm->myCollectionDatas) {
        p.experience += static_cast<long long>(record.levelMonster) * 1000000LL + record.expCurrent;
        p.species += record.unlock ? 1 : 0;
    }
    for (const auto& map : gm->mapData) {
        for (const auto& tile : map.tileMapDatas) p.lands += tile.isOpen ? 1 : 0;
    }
    return p;
}

// --- the record of the run ---------------------------------------------------------

void AutoPlayer::Record() {
    auto* gm = GameManager::ins;
    auto* gc = GameController::ins;
    const double now = Now();
    if (lastMap == 0) {
        lastMap = gm->mapChoice;
        last = Measure();
        lastSpecies = last.species;
        lastProgressTime = now;
        timeline.Event(now, "start", {{"map", gm->mapChoice}, {"coins", last.coins}, {"species", last.species}});
        Sample();
        for (const auto& evolvedRecord : gm->myCollectionDatas) lastEvolved += evolvedRecord.evolve ? 1 : 0;
    }
    // Lands and gates, per map.
    landsOpen.resize(gm->mapData.size());
    gateCoins.resize(gm->mapData.size());
    for (size_t m = 0; m < gm->mapData.size(); ++m) {
        const auto& tiles = gm->mapData[m].tileMapDatas;
        if (landsOpen[m].size() != tiles.size()) {
            landsOpen[m].clear();
            gateCoins[m].clear();
            for (const auto& tile : tiles) {
                landsOpen[m].push_back(tile.isOpen);
                int fed = 0;
                for (const auto& gate : tile.gateDatas) fed += gate.coinCurrent;
                gateCoins[m].push_back(fed);
            }
            continue;
        }
        for (size_t t = 0; t < tiles.size(); ++t) {
            if (tiles[t].isOpen && !landsOpen[m][t]) {
                timeline.Event(now, "land_opened", {{"map", static_cast<int>(m) + 1}, {"land", static_cast<int>(t)}});
                if (static_cast<int>(m) + 1 >= grindFor) grindFor = 0;  // the map it went back from gives way
            }
            landsOpen[m][t] = tiles[t].isOpen;
            int fed = 0;
            for (const auto& gate : tiles[t].gateDatas) fed += gate.coinCurrent;
            // One payment is a visit: the coins that flew in until the stream paused a second.
            if (fed > gateCoins[m][t]) {
                if (paying.coins == 0) {
                    paying.map = static_cast<int>(m) + 1;
                    paying.land = static_cast<int>(t);
                }
                paying.coins += fed - gateCoins[m][t];
                paying.fed = fed;
                paying.last = now;
            }
            gateCoins[m][t] = fed;
        }
    }
    if (paying.coins > 0 && now - paying.last > 1.0) {
        timeline.Event(paying.last, "gate_paid",
                       {{"map", paying.map}, {"land", paying.land}, {"coins", paying.coins}, {"fed", paying.fed}});
        paying = {};
    }
    if (gm->mapChoice != lastMap && !gc->LoadingMap()) {
        lastMap = gm->mapChoice;
        committed.Reset();  // its area went with the old map
        timeline.Event(now, "map_reached", {{"map", gm->mapChoice}});
        wantMap = 0;
        travelling = false;
        lastExperienceTime = now;  // a new map's groups get their own try
        if (gm->mapChoice > grindFor) grindFor = 0;
    }
    int species = 0, evolved = 0;
    for (size_t i = 0; i < gm->myCollectionDatas.size(); ++i) {
        species += gm->myCollectionDatas[i].unlock ? 1 : 0;
        evolved += gm->myCollectionDatas[i].evolve ? 1 : 0;
    }
    if (species > lastSpecies) {
        const bool fromEgg = game::PopupManager::ins != nullptr &&
                             game::PopupManager::ins->current == game::MenuPopup::EggOpen;
        timeline.Event(now, fromEgg ? "egg_hatched" : "tamed", {{"species", species}});
    }
    lastSpecies = species;
    if (evolved > lastEvolved) timeline.Event(now, "evolution", {{"evolved", evolved}});
    lastEvolved = evolved;
    for (size_t i = 0; i < gm->squadPetUse.size(); ++i) {
        const bool open = gm->squadPetUse[i].unlock;
        if (i < slotsOpen.size() && open && !slotsOpen[i]) {
            timeline.Event(now, "slot_opened",
                           {{"slot", static_cast<int>(i)},
                            {"by", gm->squadPetUse[i].typeUnlock == game::MySquad::TypeUnlock::Video ? "video" : "coins"}});
        }
    }
    slotsOpen.resize(gm->squadPetUse.size());
    for (size_t i = 0; i < gm->squadPetUse.size(); ++i) slotsOpen[i] = gm->squadPetUse[i].unlock;
    const bool dead = gc->gameState == game::GameState::Dead ||
                      (game::UIManager::ins != nullptr && game::UIManager::ins->current == game::MenuUI::Revive);
    if (dead && !wasDead) timeline.Event(now, "defeat", {{"map", gm->mapChoice}});
    wasDead = dead;

    Progress p = Measure();
    if (p.experience != last.experience) lastExperienceTime = now;
    if (grindFor > 0 && FullPower() > grindPower) {
        grindPower = FullPower();
        grindGrewAt = now;
    }
    if (!(p == last)) {
        // Coins going down (into a gate) is progress too: the gate keeps them.
        last = p;
        lastProgressTime = now;
    }
    if (now >= nextSample) {
        nextSample += 60.0;
        Sample();
        if (options.soak && static_cast<long>(now) % 600 < 60) Soak();
    }
}

namespace {

// Resident memory of this process in kilobytes (Linux), 0 when it cannot be read.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * 4;
}

}  // namespace

// A long run must not grow: the pools settle at what a busy minute needs, and the
// process's memory after the first hour stays within a margin of what it was then.
// A map reached for the first time brings species not met before, whose pools
// fill once: the measure starts again at the first look after such an arrival,
// so what is held is that nothing grows while the bot plays on the maps it knows
// (for hours on the last one, in a long run).
void AutoPlayer::Soak() {
    auto* pools = game::PoolManager::ins;
    if (pools == nullptr) return;
    const platform::Pool* all[] = {pools->poolPointCoin, pools->poolCoin, pools->poolInfoMonster, pools->poolInfoPet,
                                   pools->poolMonsterEnemy, pools->poolPet, pools->modelTame, pools->effect};
    nlohmann::json counts = nlohmann::json::object();
    int total = 0;
    size_t inUse = 0;
    for (const platform::Pool* pool : all) {
        if (pool == nullptr) continue;
        counts[pool->Name()] = pool->InstanceCount();
        total += pool->InstanceCount();
        inUse += pool->Spawned().size();
    }
    const long memory = ResidentKilobytes();
    const int highest = GameManager::ins->mapChoice > soakHighestMap ? GameManager::ins->mapChoice : soakHighestMap;
    timeline.Event(Now(), "soak", {{"pools", counts}, {"inUse", inUse}, {"rssKb", memory}, {"map", GameManager::ins->mapChoice}});
    if (Now() >= 3600.0 && (soakBaseMemory == 0 || highest > soakHighestMap)) {
        soakBaseMemory = memory;
        soakBasePools = total;
        soakHighestMap = highest;
        return;
    }
    if (soakBaseMemory == 0) return;
    std::string fault;
    if (total > soakBasePools * 2 + 64) fault = "pools grew from " + std::to_string(soakBasePools) + " to " + std::to_string(total);
    if (memory > soakBaseMemory + std::max(soakBaseMemory / 5, 32L * 1024)) {
        fault = "memory grew from " + std::to_string(soakBaseMemory) + " kB to " + std::to_string(memory) + " kB";
    }
    if (fault.empty()) return;
    done = true;
    exitCode = 4;
    nlohmann::json where = Where();
    where["reason"] = fault;
    timeline.Event(Now(), "soak_failed", where);
    timeline.Flush();
    outcome = "soak failed after " + std::to_string(static_cast<long>(Now())) + " s of game time: " + where.dump();
}

void AutoPlayer::Sample() {
    auto* gm = GameManager::ins;
    Progress p = Measure();
    // Lands the player opened: every map's first land is open from the start.
    const int opened = p.lands - static_cast<int>(gm->mapData.size());
    timeline.Event(Now(), "sample", {{"map", gm->mapChoice}, {"coins", p.coins}, {"lands", opened},
                                     {"species", p.species}, {"power", std::round(SquadPower())}, {"goal", GoalName()}});
    timeline.Flush();
}

nlohmann::json AutoPlayer::Where() const {
    auto* gm = GameManager::ins;
    const Vector3 hero = HeroPosition();
    bool anyDead = false;
    const float health = SquadHealth(anyDead);
    nlohmann::json where = {{"map", gm->mapChoice},
                            {"hero", {std::round(static_cast<double>(hero.x) * 10.0) / 10.0, std::round(static_cast<double>(hero.z) * 10.0) / 10.0}},
                            {"goal", GoalName()},
                            {"coins", gm->Coin()},
                            {"squadHealth", std::round(static_cast<double>(health) * 100.0) / 100.0},
                            {"squadPower", std::round(SquadPower())},
                            {"screen", game::UIManager::ins != nullptr ? static_cast<int>(game::UIManager::ins->current) : -1},
                            {"popup", game::PopupManager::ins != nullptr ? static_cast<int>(game::PopupManager::ins->current) : -1}};
    // The next gate and what it asks.
    const int index = gm->mapChoice - 1;
    if (index >= 0 && index < static_cast<int>(gm->mapData.size())) {
        const auto& tiles = gm->mapData[static_cast<size_t>(index)].tileMapDatas;
        for (size_t t = 0; t < tiles.size(); ++t) {
            if (!tiles[t].isOpen) continue;
            for (const auto& gate : tiles[t].gateDatas) {
                if (gate.indexLandOpen >= 0 && gate.indexLandOpen < static_cast<int>(tiles.size()) &&
                    !tiles[static_cast<size_t>(gate.indexLandOpen)].isOpen) {
                    where["nextGate"] = {{"land", static_cast<int>(t)}, {"fed", gate.coinCurrent},
                                         {"price", gate.coinRequired}};
                }
            }
        }
    }
    return where;
}

void AutoPlayer::DumpAreas() const {
    auto* gc = GameController::ins;
    for (game::LandControl* land : gc->mapController->allLandInMap) {
        if (!LandOpen(land)) continue;
        for (game::BattleArea* area : land->allBattleAreas) {
            const Vector3 c = area->GetNode().Position();
            std::fprintf(stderr, "area %.0f,%.0f status %d fight %d respawn %.1f pc %d inArea %zu\n", c.x, c.z,
                         static_cast<int>(area->statusBattle), area->isFight, area->TimeRespawn(),
                         area->playerCombat != nullptr, area->monsterInArea.size());
            for (game::MonsterControl* m : area->monsterInArea) {
                const Vector3 p = m->GetNode().Position();
                std::fprintf(stderr, "  m %.1f,%.1f dead %d state %d hp %.0f target %p active %d\n", p.x, p.z, m->dead,
                             static_cast<int>(m->statePet), m->health, static_cast<void*>(m->monsterTarget),
                             m->GetNode().ActiveInHierarchy());
            }
        }
    }
    game::PlayerCombat* pc = gc->player->playerCombat;
    if (pc != nullptr) {
        std::fprintf(stderr, "combat area %p\n", static_cast<void*>(pc->battleArea.Get()));
        for (game::MonsterControl* m : pc->petInSquad) {
            const Vector3 p = m->GetNode().Position();
            std::fprintf(stderr, "  pet %p %.1f,%.1f dead %d state %d hp %.0f target %p\n", static_cast<void*>(m), p.x,
                         p.z, m->dead, static_cast<int>(m->statePet), m->health, static_cast<void*>(m->monsterTarget));
        }
    }
}

void AutoPlayer::CheckStop() {
    auto* gm = GameManager::ins;
    auto* gc = GameController::ins;
    const double now = Now();
    const bool standing = !gc->LoadingMap() && gc->mapController != nullptr;
    bool reached = false;
    switch (options.until) {
        case AutoplayOptions::Until::Forever: break;
        case AutoplayOptions::Until::Map: reached = standing && gm->mapChoice >= options.value; break;
        case AutoplayOptions::Until::Lands: reached = EveryLandOpen(); break;
        case AutoplayOptions::Until::Minutes: reached = now >= options.value * 60.0; break;
    }
    if (reached) {
        done = true;
        exitCode = 0;
        nlohmann::json where = Where();
        timeline.Event(now, "finished", where);
        timeline.Flush();
        outcome = "reached the goal after " + std::to_string(static_cast<long>(now)) + " s of game time: " + where.dump();
        return;
    }
    // Grinding on an earlier map earns coins for nothing to buy there: what counts
    // is the squad growing toward the groups it went back from.
    const bool grindStalled = grindFor > gm->mapChoice && now - grindGrewAt > options.stuckMinutes * 60.0;
    if (now - lastProgressTime > options.stuckMinutes * 60.0 || grindStalled) {
        done = true;
        exitCode = 3;
        nlohmann::json where = Where();
        where["reason"] = "no new coins, experience, lands or species for " +
                          std::to_string(static_cast<int>(options.stuckMinutes)) + " minutes";
        if (grindStalled) {
            where["reason"] = "grinding for map " + std::to_string(grindFor) + ", the squad's power did not grow for " +
                              std::to_string(static_cast<int>(options.stuckMinutes)) + " minutes";
            where["grind"] = {{"for", grindFor}, {"power", std::round(grindPower)}, {"need", std::round(needPower)}};
            // Shown levels of the squad, an E for evolved: whether it stands at the cap.
            nlohmann::json levels = nlohmann::json::array();
            for (const game::DataMyCollection* record : SquadRecords()) {
                levels.push_back(std::to_string(record->levelMonster + 1) + (record->evolve ? "E" : ""));
            }
            where["grind"]["squadLevels"] = levels;
        }
        if (std::getenv("TAMERLANDS_BOT_TRACE") != nullptr) DumpAreas();
        timeline.Event(now, "stuck", where);
        timeline.Flush();
        outcome = "stuck after " + std::to_string(static_cast<long>(now)) + " s of game time: " + where.dump();
    }
}

}  // namespace autoplay
