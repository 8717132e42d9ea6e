#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "world/TypeMonsterInMap.h"

#include <string>
#include <vector>

namespace platform {
class AudioSource;
class Node;
struct NavBuildSettings;
struct NavGeometry;
}  // namespace platform

namespace game {

class HealthArea;
class LandControl;
class MapData;
class MonsterControl;

// The controller of one map scene: binds the scene's lands, areas and gates to the
// map's record, starts the map (open lands shown and spawning, closed lands hidden,
// music), tracks the live wild monsters per species, says where the hero revives
// and saves the map's record. Its node carries the map's name ("World 1").
class MapController : public platform::Behaviour {
public:
    static inline const std::string WallLayer = "Wall";  // solid boxes that bodies and monsters go around

    bool destroing = false;                 // being unloaded: battle areas stop ticking
    platform::AudioSource* musicBg = nullptr;
    std::string musicName;                  // the clip of musicBg
    MapData* dataMap = nullptr;
    int mapIndex = 0;                       // which of GameManager's maps this scene shows
    std::vector<HealthArea*> healthArea;    // in the designer's order
    platform::Node* pointStart = nullptr;   // arrival from a lower map; revival without healing point
    platform::Node* pointGateTele = nullptr;  // arrival from a higher map
    std::vector<LandControl*> allLandInMap;   // a land's place here is its indexLand
    std::vector<TypeMonsterInMap> typeMonsterInMaps;

    void OnStart();
    void UnloadMap();
    void SaveData();
    void PlayMusic();
    void StopMusic();
    void AddMonsterToList(MonsterControl* monsterControl);
    void RemoveMonsterInList(MonsterControl* monsterControl);
    void TameMonster(MonsterControl* monsterControl);
    void ReTameMonster(MonsterControl* monsterControl);
    platform::Vector3 GetAreaRevive() const;
    void ResetDataMap();

    // Set-up of the scene's objects, in order, when the map is loaded.
    void GetAllLandInMap();
    void SetAllGateToLand();
    void GetAllBattle();
    void InitData();
    void InitGate();
    // Everything a freshly built map needs before OnStart: the set-up above with
    // the map's record from GameManager, and the navigation mesh of its ground.
    void Setup();
    bool BuildNavMesh();
    // What the navigation mesh is built from, and how.
    platform::NavGeometry WalkableGeometry();
    static platform::NavBuildSettings NavSettings();

    void OnDestroy() override;
    void Update(float dt) override;

private:
    TypeMonsterInMap* FindType(int idMonster);
};

}  // namespace game
