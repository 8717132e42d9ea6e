#pragma once

namespace platform {
class SceneLoader;
}

namespace game {

// The component types a map scene file may use (content/scenes/Map<n>.json), each
// built from its settings: the map controller, lands and their ground, battle
// areas, gates, teleport gate, healing points, eggs, fishing points, the bicycle
// and the show/hide switches. Looks are plain "Model" components in the file.
class MapSceneFactories {
public:
    static void Register(platform::SceneLoader& loader);
};

}  // namespace game
