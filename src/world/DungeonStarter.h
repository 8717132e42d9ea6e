#pragma once

#include "platform/pool/Template.h"
#include "platform/scene/Behaviour.h"

#include <cstddef>
#include <functional>
#include <string>

namespace platform {
class DungeonGenerator;
class Node;
class Scene;
}  // namespace platform

namespace game {

// Starts the dungeon generator of its scene once, with a room budget picked by
// difficulty: "easy" 10 rooms and ten chests, "hard" 20 rooms with the
// generator's own objects, any other text 50 rooms. The loading screen stays up
// until the level stands.
class DungeonStarter : public platform::Behaviour {
public:
    platform::DungeonGenerator* generator = nullptr;
    std::string difficulty = "easy";
    platform::Node* loadingScreen = nullptr;
    platform::Template chest;
    // Runs once the level stands and the loading screen is gone (the composition
    // root puts the hero in).
    std::function<void()> onGenerated;

    static constexpr int EasyRooms = 10;
    static constexpr int HardRooms = 20;
    static constexpr int OtherRooms = 50;
    static constexpr int EasyChests = 10;

    // Every difficulty and seed keeps its own mesh file in the data folder, and a
    // tester sweeping seeds would fill it with files never read again. Eight holds
    // the few dungeons a player goes back to (a file is read again and kept while
    // it is played) at well under a megabyte in all.
    static constexpr size_t KeptMeshes = 8;
    static constexpr const char* MeshPrefix = "navmesh_dungeon_";
    static constexpr const char* MeshSuffix = ".bin";

    // A dungeon scene: the generator seeded with `seed`, its starter of
    // `difficulty`, a chest and a loading screen over `canvas`.
    static DungeonStarter& Build(platform::Scene& scene, platform::Node* canvas, const std::string& difficulty,
                                 uint64_t seed);

    void Start() override;

private:
    platform::Routine IeStart();
};

}  // namespace game
