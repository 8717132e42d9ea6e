#include "autoplay/AutoPlayer.h"

#include "activities/Egg.h"
#include "battle/BattleArea.h"
#include "battle/MonsterControl.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "data/DataMyCollection.h"
#include "data/MapData.h"
#include "data/MonsterData.h"
#include "data/MySquad.h"
#include "game/Game.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/Node.h"
#include "platform/ui/WidgetPress.h"
#include "player/PlayerController.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "world/Gate.h"
#include "world/GateTele.h"
#include "world/HealthArea.h"
#include "world/LandControl.h"
#include "world/MapController.h"

#include <algorithm>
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

float Flat(Vector3 a, Vector3 b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool LandOpen(const game::LandControl* land) {
    const game::TileMapData* tile = land != nullptr ? land->Tile() : nullptr;
    return tile != nullptr && tile->isOpen;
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

    Record();
    CheckStop();
    if (done) return;

    if (HandleScreens()) return;
    if (gc->LoadingMap() || gc->mapController == nullptr) return;
    if (gc->player->playerStatus != game::PlayerStatus::FreeTime && gc->player->playerStatus != game::PlayerStatus::Battle) {
        return;
    }
    if (Now() >= nextDecision) {
        nextDecision = Now() + DecideEvery;
        Decide();
    }
    Steer();
}

// --- screens -----------------------------------------------------------------

bool AutoPlayer::Press(const std::string& name) {
    if (Now() < nextPress) return false;
    if (platform::ui::PressWidget(game.GetScene(), name) != platform::ui::PressResult::Pressed) return false;
    nextPress = Now() + PressEvery;
    return true;
}

bool AutoPlayer::PressFirst(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (Press(name)) return true;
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
    }
    const double shown = Now() - screenSince;
    // A short pause on every new screen, as a player reads it first.
    if (shown < 0.5) return popup != 0 || (ui->current != game::MenuUI::GamePlay && ui->current != game::MenuUI::None);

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
            case game::MenuPopup::EggOpen:
                PressFirst({"BtnClaim", "BtnOpen", "BtnOpenNow", "BtnClose"});
                return true;
            case game::MenuPopup::Evolve:
                PressFirst({"BtnEvolve", "BtnClose"});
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
            PressFirst({("BtnMap" + std::to_string(next)).c_str(), "BtnClose"});
            return true;
        }
        case game::MenuUI::Fishing:
            // Tap in bursts: enough to hold the catch zone on the fish.
            if ((fishingTaps++ % 3) == 0) PressFirst({"BtnTap", "BtnFishingTap"});
            return true;
        case game::MenuUI::Inventory:
        case game::MenuUI::Evolve:
            PressFirst({"BtnEvolve", "BtnClose"});
            return true;
        case game::MenuUI::GamePlay:
        case game::MenuUI::None:
        case game::MenuUI::Home:
            break;
    }
    // A gate's choice panel over the play screen: pay with coins.
    if (goal == Goal::PayGate && PressFirst({"BtnPayCoin", "BtnCoin"})) return true;
    return false;
}

// --- choosing a goal -------------------------------------------------------------

void AutoPlayer::Decide() {
    auto* gc = GameController::ins;
    auto* gm = GameManager::ins;
    game::MapController* map = gc->mapController;
    const Vector3 hero = HeroPosition();
    standStill = false;
    fightArea = nullptr;

    bool anyDead = false;
    const float health = SquadHealth(anyDead);
    const bool fighting = gc->gameState == game::GameState::OnBattle;

    // 1. A squad that is low heals before anything else, unless it is winning a fight.
    if ((anyDead || health < HealBelow) && !(fighting && health > 0.25f && !anyDead)) {
        float best = std::numeric_limits<float>::max();
        for (game::HealthArea* heal : map->healthArea) {
            if (heal == nullptr || !LandOpen(heal->landOwen)) continue;
            float d = Flat(heal->GetNode().Position(), hero);
            if (d < best) {
                best = d;
                target = heal->GetNode().Position();
            }
        }
        if (best < std::numeric_limits<float>::max()) {
            goal = Goal::Heal;
            standStill = best < 0.6f;
            return;
        }
    }

    // 2. A beaten new species waiting to be tamed: walk up to it.
    for (game::LandControl* land : map->allLandInMap) {
        if (!LandOpen(land)) continue;
        for (game::BattleArea* area : land->allBattleAreas) {
            for (game::MonsterControl* waiting : area->MonsterWaitTame()) {
                if (waiting == nullptr || !waiting->GetNode().ActiveInHierarchy()) continue;
                goal = Goal::Tame;
                target = waiting->GetNode().Position();
                return;
            }
        }
    }

    // 3. Every land open: on through the teleport gate.
    if (MapAllOpen()) {
        std::vector<game::GateTele*> teles;
        map->GetNode().GetComponentsInChildren(teles);
        if (!teles.empty()) {
            goal = Goal::Teleport;
            target = teles.front()->GetNode().Position();
            return;
        }
    }

    // 4. A gate the coins can pay (or make good headway on: it keeps what was fed).
    for (game::LandControl* land : map->allLandInMap) {
        if (!LandOpen(land)) continue;
        for (game::Gate* gate : land->allGateInLand) {
            if (gate == nullptr || gate->gateData == nullptr || LandOpen(gate->landOpen)) continue;
            const int left = gate->gateData->coinRequired - gate->gateData->coinCurrent;
            if (left <= 0 || gm->Coin() <= 0) continue;
            if (gm->Coin() >= left || gm->Coin() * 2 >= left) {
                goal = Goal::PayGate;
                target = gate->GetNode().Position();
                standStill = Flat(target, hero) < 0.7f;
                return;
            }
        }
    }

    // 5. An unclaimed egg on an open land.
    for (game::LandControl* land : map->allLandInMap) {
        if (!LandOpen(land) || land->egg == nullptr) continue;
        const game::TileMapData* tile = land->Tile();
        if (tile == nullptr || !tile->hasEgg || tile->claimEgg || !land->egg->GetNode().ActiveInHierarchy()) continue;
        goal = Goal::Egg;
        target = land->egg->GetNode().Position();
        return;
    }

    // 6. Fight: the strongest group the squad can still beat, nearest first among equals.
    const float squad = SquadPower();
    const game::BattleArea* best = nullptr;
    float bestScore = -1.0f;
    const game::BattleArea* weakest = nullptr;
    float weakestPower = std::numeric_limits<float>::max();
    for (game::LandControl* land : map->allLandInMap) {
        if (!LandOpen(land)) continue;
        for (game::BattleArea* area : land->allBattleAreas) {
            if (area == nullptr || !area->GetNode().ActiveInHierarchy()) continue;
            if (area->statusBattle != game::StatusBattle::MonsterNormal) continue;
            const float power = AreaPower(*area);
            if (power < weakestPower) {
                weakestPower = power;
                weakest = area;
            }
            if (power > squad * 0.7f) continue;
            const float distance = Flat(area->GetNode().Position(), hero);
            const float score = power - distance * 0.01f * power;
            if (score > bestScore) {
                bestScore = score;
                best = area;
            }
        }
    }
    if (best == nullptr) best = weakest;
    if (best != nullptr) {
        goal = Goal::Fight;
        fightArea = best;
        target = best->GetNode().Position();
        standStill = Flat(target, hero) < 1.0f;
        return;
    }
    // Nothing to fight now: wait at the healing point nearest the action for a respawn.
    goal = Goal::Wait;
}

// --- moving ----------------------------------------------------------------------

void AutoPlayer::Steer() {
    if (goal == Goal::Wait || standStill) return;
    const Vector3 hero = HeroPosition();
    // Inside a battle area the fight comes to the hero; stay once past its edge.
    if (goal == Goal::Fight && fightArea != nullptr && Flat(hero, target) < fightArea->radius * 0.4f) return;
    if (goal == Goal::Heal && Flat(hero, target) < 0.6f) return;
    if ((goal == Goal::PayGate) && Flat(hero, target) < 0.7f) return;

    auto* nav = game.GetScene().GetFacility<platform::NavWorld>();
    if (nav != nullptr && (pathTime < 0 || Now() - pathTime > ReplanEvery || Flat(pathGoal, target) > 0.5f)) {
        pathTime = Now();
        pathGoal = target;
        if (!nav->FindPath(hero, target, 3.0f, corners)) corners.clear();
    }
    Vector3 next = target;
    for (const Vector3& corner : corners) {
        if (Flat(corner, hero) > Arrived) {
            next = corner;
            break;
        }
    }
    platform::Vector2 axes{next.x - hero.x, next.z - hero.z};
    const float length = std::sqrt(axes.x * axes.x + axes.y * axes.y);
    if (length < 1e-3f) return;
    game.GetInput().SetAxes({axes.x / length, axes.y / length});
}

// --- readings --------------------------------------------------------------------

Vector3 AutoPlayer::HeroPosition() const {
    auto* gc = GameController::ins;
    return gc != nullptr && gc->player != nullptr && gc->player->main != nullptr ? gc->player->main->Position()
                                                                                 : Vector3{};
}

float AutoPlayer::SquadHealth(bool& anyDead) const {
    auto* gm = GameManager::ins;
    float hp = 0.0f, max = 0.0f;
    anyDead = false;
    for (const game::MySquad& slot : gm->squadPetUse) {
        if (!slot.unlock || slot.idPet < 0 || slot.idPet >= static_cast<int>(gm->myCollectionDatas.size())) continue;
        const game::DataMyCollection& record = gm->myCollectionDatas[static_cast<size_t>(slot.idPet)];
        hp += std::max(0.0f, record.hpCurrent);
        max += record.maxHp;
        anyDead = anyDead || record.Dead();
    }
    return max > 0.0f ? hp / max : 1.0f;
}

// Strength as hit points times attack summed over the side: a rough but monotone
// measure that is enough to choose which groups to take on.
float AutoPlayer::SquadPower() const {
    auto* gm = GameManager::ins;
    float hp = 0.0f, atk = 0.0f;
    for (const game::MySquad& slot : gm->squadPetUse) {
        if (!slot.unlock || slot.idPet < 0 || slot.idPet >= static_cast<int>(gm->myCollectionDatas.size())) continue;
        const game::DataMyCollection& record = gm->myCollectionDatas[static_cast<size_t>(slot.idPet)];
        hp += std::max(0.0f, record.hpCurrent);
        atk += record.atkCurrent;
    }
    return hp * atk;
}

float AutoPlayer::AreaPower(const game::BattleArea& area) const {
    auto* gm = GameManager::ins;
    float hp = 0.0f, atk = 0.0f;
    (void)gm;
    for (game::MonsterControl* monster : const_cast<game::BattleArea&>(area).MonsterAlive()) {
        if (monster == nullptr || monster->dataMonster == nullptr) continue;
        const game::MonsterData& species = *monster->dataMonster;
        const float level = static_cast<float>(monster->levelMonster);
        hp += species.hp * (1.0f + 0.1f * level);
        atk += species.atk * (1.0f + 0.1f * level);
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
            }
            landsOpen[m][t] = tiles[t].isOpen;
            int fed = 0;
            for (const auto& gate : tiles[t].gateDatas) fed += gate.coinCurrent;
            if (fed > gateCoins[m][t]) {
                timeline.Event(now, "gate_paid", {{"map", static_cast<int>(m) + 1}, {"land", static_cast<int>(t)},
                                                  {"coins", fed - gateCoins[m][t]}, {"fed", fed}});
            }
            gateCoins[m][t] = fed;
        }
    }
    if (gm->mapChoice != lastMap && !gc->LoadingMap()) {
        lastMap = gm->mapChoice;
        timeline.Event(now, "map_reached", {{"map", gm->mapChoice}});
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
    const bool dead = gc->gameState == game::GameState::Dead ||
                      (game::UIManager::ins != nullptr && game::UIManager::ins->current == game::MenuUI::Revive);
    if (dead && !wasDead) timeline.Event(now, "defeat", {{"map", gm->mapChoice}});
    wasDead = dead;

    Progress p = Measure();
    if (!(p == last)) {
        // Coins going down (into a gate) is progress too: the gate keeps them.
        last = p;
        lastProgressTime = now;
    }
    if (now >= nextSample) {
        nextSample += 60.0;
        Sample();
    }
}

void AutoPlayer::Sample() {
    auto* gm = GameManager::ins;
    Progress p = Measure();
    timeline.Event(Now(), "sample", {{"map", gm->mapChoice}, {"coins", p.coins}, {"lands", p.lands},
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
    if (now - lastProgressTime > options.stuckMinutes * 60.0) {
        done = true;
        exitCode = 3;
        nlohmann::json where = Where();
        where["reason"] = "no new coins, experience, lands or species for " +
                          std::to_string(static_cast<int>(options.stuckMinutes)) + " minutes";
        timeline.Event(now, "stuck", where);
        timeline.Flush();
        outcome = "stuck after " + std::to_string(static_cast<long>(now)) + " s of game time: " + where.dump();
    }
}

}  // namespace autoplay
