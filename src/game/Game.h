#pragma once

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/AdPolicy.h"
#include "platform/services/LocalServices.h"
#include "platform/time/WallClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace game {

struct GameOptions {
    std::string dataDir;                            // the persistent data folder
    std::string contentDir = TAMERLANDS_CONTENT_DIR;
    uint64_t seed = 1;
    bool dev = false;     // a development run: the test tools are on the settings panel
    std::string dungeon;  // not empty: a generated dungeon of this difficulty in place of the maps
    // False: only the facilities and the frame, no managers, hero or map (for tests
    // of the engine facilities inside the real frame).
    bool buildGameScene = true;
    // How the local ad network answers (the window plays the sponsored overlay).
    platform::services::AdPolicy adPolicy = platform::services::AdPolicy::None;
    // Opens the privacy page and other addresses; null: they are only logged.
    std::shared_ptr<platform::services::UrlOpener> urlOpener;
    // The device's calendar clock (time away from the game); null is the real one.
    // Tests hand in a FakeWallClock to pretend time passed between two starts.
    platform::WallClock* wallClock = nullptr;
    // The sounds are made on a worker thread instead of before the first frame
    // (a window); headless runs make them first, so every run sounds alike.
    bool soundsInBackground = false;
};

// The composition root: builds every facility and manager and owns the frame.
// One Game per process at a time (the managers publish themselves as `ins`).
class Game {
public:
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One frame of `dt` seconds of real time.
    void Frame(float dt);

    // The app went to the background (or came back): the game pauses its clock and
    // runs its pause hooks (saves), as a phone app does.
    void SetPaused(bool paused);
    // The app is closing: the quit hooks run once.
    void Quit();

    platform::Scene& GetScene() { return scene; }
    platform::Input& GetInput() { return input; }
    platform::Audio& GetAudio() { return audio; }
    platform::Physics& GetPhysics() { return physics; }
    platform::NavWorld& GetNav() { return nav; }
    platform::SceneLoader& GetSceneLoader() { return loader; }
    platform::services::LocalServices& GetServices() { return *services; }
    const GameOptions& Options() const { return options; }

    // Hooks the managers subscribe to.
    std::function<void(bool paused)> onPause;
    std::function<void()> onQuit;

private:
    // The game scene: the managers, the hero, the cameras and the interface, wired
    // to each other. The map scenes are loaded beside it by the game controller.
    void BuildGameScene();
    // The clock stands still while the app is away or a full-screen ad covers it.
    void ApplyPause();

    GameOptions options;
    // Declared before the scene so they outlive it: its nodes unregister from them.
    platform::Physics physics;
    platform::NavWorld nav;
    // The outside services: their callbacks hold the managers, which go with the scene.
    std::unique_ptr<platform::services::LocalServices> services;
    platform::Scene scene;
    platform::SceneLoader loader{scene};
    platform::Input input;
    platform::Audio audio;
    bool quit = false;
    bool appPaused = false;
};

}  // namespace game
