/*
 * Binds a map scene to its world data and runs it. Setup collects the lands with their gates and
 * areas, finds the data, fills in gate records and spawn tables, and prepares music and the
 * navigation mesh. OnStart relies on all of that: it starts the music, lists the monster types and
 * shows or hides each land by its row. During play, living monsters are kept per type in
 * typeMonsterInMaps, and SaveData and UnloadMap write the record. Without a dataMap, every land
 * stays hidden and nothing is saved.
 */
#include "world/MapController.h"

#include "battle/BattleArea.h"
#include "battle/MonsterControl.h"
#include "core/GameManager.h"
#include "core/KeyPre.h"
#include "data/MapData.h"
#include "data/MonsterData.h"
#include "platform/audio/Audio.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "world/Gate.h"
#include "world/GroundBox.h"
#include "world/HealthArea.h"
#include "world/LandControl.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace game {

void MapController::OnDestroy() { StopMusic(); }

void MapController::Update(float dt) {
    // Time counts only while sendEvent is set; UnloadMap clears it and so stops the clock.
    if (dataMap != nullptr && dataMap->sendEvent && GameManager::ins != nullptr) GameManager::ins->timeInMap += dt;
}

// --- set-up -----------------------------------------------------------------------

void MapController::GetAllLandInMap() {
    // Has to run before the other collectors, which walk this list, and before InitGate, which
    // reads the indexes given here.
    allLandInMap.clear();
    GetNode().GetComponentsInChildren<LandControl>(allLandInMap, true);
    for (size_t i = 0; i < allLandInMap.size(); ++i) {
        allLandInMap[i]->mapParrent = this;
        allLandInMap[i]->SetIndex(static_cast<int>(i));
    }
}

void MapController::SetAllGateToLand() {
    for (LandControl* land : allLandInMap) land->GetGate();
}

void MapController::GetAllBattle() {
    for (LandControl* land : allLandInMap) land->GetBattleArea();
}

void MapController::InitData() {
    if (dataMap == nullptr) return;
    for (size_t i = 0; i < allLandInMap.size(); ++i) {
        LandControl* land = allLandInMap[i];
        TileMapData* tile = land->Tile();
        for (size_t j = 0; j < land->allBattleAreas.size(); ++j) {
            BattleArea* area = land->allBattleAreas[j];
            if (tile == nullptr || j >= tile->areaDatas.size()) {
                platform::Log::Warning("{}: land {} area {} has no spawn table in the world data", GetNode().Name(), i,
                                       j);
                // A null table keeps the area out of the monster types that OnStart gathers.
                area->areaData = nullptr;
                continue;
            }
            // This points into the row's own vector, so areaDatas must not be resized while the
            // area uses it.
            area->areaData = &tile->areaDatas[j];
        }
    }
}

void MapController::InitGate() {
    if (dataMap == nullptr) return;
    // Entry [t][k] is the land that gate k of land t opens, with 0 for a gate without a target.
    // Two gates of land 0 leading to lands 1 and 3 give opens[0] = {1, 3}.
    std::vector<std::vector<int>> opens(allLandInMap.size());
    for (size_t t = 0; t < allLandInMap.size(); ++t) {
        for (Gate* gate : allLandInMap[t]->allGateInLand) {
            opens[t].push_back(gate->landOpen != nullptr ? gate->landOpen->indexLand : 0);
        }
    }
    // Gates already in the record (from the map's save) keep the coins fed into
    // them; only lands whose gates do not match the scene are priced afresh.
    auto& tiles = dataMap->tileMapDatas;
    std::vector<std::vector<GateData>> kept(tiles.size());
    for (size_t t = 0; t < tiles.size() && t < opens.size(); ++t) {
        const auto& gates = tiles[t].gateDatas;
        // Number, targets and order must all agree. Saved gates to {1, 3} are kept for a scene
        // with {1, 3}, but not for {3, 1}, {1, 2} or {1}.
        bool same = !gates.empty() && gates.size() == opens[t].size();
        for (size_t k = 0; same && k < gates.size(); ++k) same = gates[k].indexLandOpen == opens[t][k];
        if (same) kept[t] = gates;
    }
    // The matching records are copied before this call and put back after it, so the fed coins
    // survive whatever it writes. Rows with nothing kept take its result.
    dataMap->InitGate(opens);
    for (size_t t = 0; t < tiles.size() && t < kept.size(); ++t) {
        // The assignment can move the records in memory, so a gate must take its gateData pointer
        // afterwards; ActiveGate does so when OnStart shows the lands.
        if (!kept[t].empty()) tiles[t].gateDatas = kept[t];
    }
}

void MapController::Setup() {
    GetAllLandInMap();
    SetAllGateToLand();
    GetAllBattle();
    auto* gm = GameManager::ins;
    // A dataMap set beforehand wins over mapIndex. The pointer taken here goes into GameManager's
    // vector, which must not be resized while the map is in use.
    if (dataMap == nullptr && gm != nullptr) {
        if (mapIndex >= 0 && static_cast<size_t>(mapIndex) < gm->mapData.size()) {
            dataMap = &gm->mapData[static_cast<size_t>(mapIndex)];
            if (dataMap->nameMap != GetNode().Name()) {
                platform::Log::Warning("Map scene {} shows map {} named {}", GetNode().Name(), mapIndex,
                                       dataMap->nameMap);
            }
        } else {
            platform::Log::Error("Map scene {}: no map {} in the world data", GetNode().Name(), mapIndex);
        }
    }
    // A shortage is logged and the map still loads. With 5 lands and 4 rows, land 4 has no row, so
    // OnStart hides it.
    if (dataMap != nullptr && dataMap->tileMapDatas.size() < allLandInMap.size()) {
        platform::Log::Error("Map scene {} has {} lands, its world data {}", GetNode().Name(), allLandInMap.size(),
                             dataMap->tileMapDatas.size());
    }
    InitGate();
    InitData();
    // A second Setup keeps the source it already has. A clip that was not found stays null, and
    // PlayMusic then does nothing.
    if (auto* audio = GetScene().GetFacility<platform::Audio>(); audio != nullptr && musicBg == nullptr) {
        musicBg = audio->CreateSource();
        musicBg->loop = true;
        musicBg->clip = audio->FindClip(musicName);
        if (musicBg->clip == nullptr && !musicName.empty()) {
            platform::Log::Warning("{}: music {} not found", GetNode().Name(), musicName);
        }
    }
    BuildNavMesh();
}

bool MapController::BuildNavMesh() {
    auto* nav = GetScene().GetFacility<platform::NavWorld>();
    if (nav == nullptr) return false;
    // Built once per map and kept in the data folder: later loads read it back.
    std::string file = "navmesh_";
    // Other characters become underscores to give a plain file name: "Map 1-A" is kept as
    // navmesh_Map_1_A.bin. The cast is needed because isalnum is undefined for negative char
    // values.
    for (char c : GetNode().Name()) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    bool built = nav->BuildCached(WalkableGeometry(), NavSettings(), platform::Files::DataFolder() + "/" + file + ".bin");
    if (!built) platform::Log::Error("{}: the navigation mesh could not be built", GetNode().Name());
    return built;
}

platform::NavGeometry MapController::WalkableGeometry() {
    // Every land's ground, open or not: a land that opens later needs no rebuild,
    // and a closed land is only reachable over its own bridge, which the hero
    // cannot take while it is closed.
    std::vector<GroundBox*> grounds;
    GetNode().GetComponentsInChildren<GroundBox>(grounds, true);
    platform::NavGeometry geometry;
    for (GroundBox* ground : grounds) {
        // The size is local and the mesh needs world units: {4, 1, 4} under a scale of {2, 1, 2}
        // becomes {8, 1, 8}. The mesh must therefore be built before OpenLand sets a land's scale
        // to zero for its growth.
        platform::Vector3 scale = ground->GetNode().LossyScale();
        geometry.AddBoxTop(ground->GetNode().Position(), platform::Vector3::Scale(ground->size, scale));
    }
    // Walls (a gate's sides) stand on that ground: monsters walk around them.
    std::vector<platform::Collider*> solids;
    GetNode().GetComponentsInChildren<platform::Collider>(solids, true);
    for (platform::Collider* solid : solids) {
        // A trigger blocks nobody, and AddSolidBox can describe only a box, so just the solid
        // boxes on WallLayer go on.
        if (solid->isTrigger || solid->shape != platform::Collider::Shape::Box || solid->GetNode().Layer() != WallLayer) {
            continue;
        }
        // Half extents are doubled into full ones: {1, 2, 0.5} becomes {2, 4, 1}.
        geometry.AddSolidBox(solid->WorldCenter(), solid->WorldHalfExtents() * 2.0f, solid->WorldRotation());
    }
    return geometry;
}

platform::NavBuildSettings MapController::NavSettings() {
    platform::NavBuildSettings settings;
    settings.agentRadius = 0.2f;
    // Chosen by measurement over every map (bench_map_load): a quarter-unit cell
    // with monotone regions builds in under half the time of watershed at 0.2,
    // and the paths between every map's places stay within 0.05 % of that
    // mesh's, none lost. A first visit builds it; later ones read the cache.
    settings.cellSize = 0.25f;
    settings.partition = platform::NavBuildSettings::Partition::Monotone;
    return settings;
}

// --- play -------------------------------------------------------------------------

void MapController::OnStart() {
    if (GameManager::ins != nullptr) GameManager::ins->timeInMap = 0.0f;
    PlayMusic();

    // Emptied first, so a new start keeps no pointers to monsters of the last one.
    typeMonsterInMaps.clear();
    for (LandControl* land : allLandInMap) {
        for (BattleArea* area : land->allBattleAreas) {
            if (area->areaData == nullptr || !area->areaData->idMonster) continue;
            for (int id : *area->areaData->idMonster) {
                // Each id is entered once, closed lands included: areas with {3, 5} and {5, 7}
                // give the types 3, 5 and 7.
                if (FindType(id) == nullptr) typeMonsterInMaps.push_back(TypeMonsterInMap{id, {}});
            }
        }
    }

    // The type list has to be complete by now, because FirstLand makes the battle areas spawn and
    // AddMonsterToList passes over an id that has no entry.
    for (size_t i = 0; i < allLandInMap.size(); ++i) {
        LandControl* land = allLandInMap[i];
        TileMapData* tile = land->Tile();
        if (tile != nullptr && tile->isOpen) land->FirstLand();
        else land->OnInit();
    }
}

void MapController::UnloadMap() {
    // The flag lets one visit be closed once: a second call finds it cleared and does not save
    // again.
    if (dataMap == nullptr || !dataMap->sendEvent) return;
    dataMap->sendEvent = false;
    dataMap->Save();
}

void MapController::SaveData() {
    if (dataMap != nullptr) dataMap->Save();
}

void MapController::PlayMusic() {
    // Music counts as on when no setting has been stored, since the default is 1.
    if (platform::Prefs::GetInt(KeyPre::Music, 1) == 0 || musicBg == nullptr || musicBg->clip == nullptr) return;
    auto* audio = GetScene().GetFacility<platform::Audio>();
    // The source is started and stopped under the audio lock, which is held until the method
    // returns.
    std::lock_guard guard(audio->Lock());
    musicBg->Play();
}

void MapController::StopMusic() {
    if (musicBg == nullptr) return;
    auto* audio = GetScene().GetFacility<platform::Audio>();
    if (audio == nullptr) return;
    std::lock_guard guard(audio->Lock());
    musicBg->Stop();
}

TypeMonsterInMap* MapController::FindType(int idMonster) {
    for (auto& type : typeMonsterInMaps) {
        // The pointer goes into the vector, so it is good only until the list grows or is cleared.
        // OnStart merely tests it for null before adding.
        if (type.idMonster == idMonster) return &type;
    }
    return nullptr;
}

void MapController::AddMonsterToList(MonsterControl* monsterControl) {
    if (monsterControl == nullptr || monsterControl->dataMonster == nullptr) return;
    for (auto& type : typeMonsterInMaps) {
        // There is no check for a monster already listed, so adding it twice lists it twice.
        if (type.idMonster == monsterControl->dataMonster->idMonster) type.monsterAlive.push_back(monsterControl);
    }
}

void MapController::RemoveMonsterInList(MonsterControl* monsterControl) {
    if (monsterControl == nullptr || monsterControl->dataMonster == nullptr) return;
    for (auto& type : typeMonsterInMaps) {
        // Takes out every copy of the pointer and does nothing if there is none. The monster must
        // still have the idMonster it was added with, or its entry is not found.
        if (type.idMonster == monsterControl->dataMonster->idMonster) std::erase(type.monsterAlive, monsterControl);
    }
}

// The "new" label belongs to the overhead displays, which come with the battle
// code; the lists are walked so the calls are in place.
void MapController::TameMonster(MonsterControl* monsterControl) {
    if (monsterControl == nullptr || monsterControl->dataMonster == nullptr) return;
    for (auto& type : typeMonsterInMaps) {
        if (type.idMonster != monsterControl->dataMonster->idMonster) continue;
        // The label goes from all listed monsters of the tamed one's type, not just from that one;
        // ReTameMonster brings it back the same way.
        for (MonsterControl* m : type.monsterAlive) m->HideTextNew();
    }
}

void MapController::ReTameMonster(MonsterControl* monsterControl) {
    if (monsterControl == nullptr || monsterControl->dataMonster == nullptr) return;
    for (auto& type : typeMonsterInMaps) {
        if (type.idMonster != monsterControl->dataMonster->idMonster) continue;
        for (MonsterControl* m : type.monsterAlive) m->ShowTextNew();
    }
}

platform::Vector3 MapController::GetAreaRevive() const {
    const HealthArea* last = nullptr;
    for (const HealthArea* area : healthArea) {
        // The last match in list order wins, not the nearest. With points in lands 0, 1 and 2, of
        // which 0 and 1 are open, he revives in land 1, so the order of healthArea matters.
        if (area->landOwen != nullptr && area->landOwen->CanShowHide()) last = area;
    }
    if (last != nullptr) return last->GetNode().Position();
    // With no healing point in an open land, the start point serves, and failing that the map's
    // own position.
    return pointStart != nullptr ? pointStart->Position() : GetNode().Position();
}

void MapController::ResetDataMap() {
    if (dataMap != nullptr) dataMap->ResetDataLand();
}

}  // namespace game
