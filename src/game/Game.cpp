#include "game/Game.h"

#include "audio/SoundLibrary.h"
#include "platform/files/Files.h"
#include "platform/prefs/Prefs.h"

namespace game {

Game::Game(GameOptions gameOptions) : options(std::move(gameOptions)), scene(options.seed) {
    platform::Files::SetDataFolder(options.dataDir);
    platform::Prefs::Open(platform::Files::DataFolder() + "/prefs.json");
    scene.SetFacility(&input);
    scene.SetFacility(&audio);
    scene.SetFacility(&physics);
    scene.SetFacility(&nav);
    // Every sound is made in code at start, the same on desktop and headless.
    SoundLibrary::AddAll(audio);
}

Game::~Game() { Quit(); }

void Game::SetPaused(bool paused) {
    if (scene.GetClock().Paused() == paused) return;
    scene.GetClock().SetPaused(paused);
    if (onPause) onPause(paused);
}

void Game::Quit() {
    if (quit) return;
    quit = true;
    if (onQuit) onQuit();
}

void Game::Frame(float dt) {
    const float step = scene.GetClock().Advance(dt);

    // Behaviours added since the last frame get their Start before any Update, so a
    // freshly spawned pet is set up before it is ticked.
    scene.RunStarts();

    // Input was written by the backend before this call. The hero moves first so
    // that the squad, the battles and the camera all see where he is this frame.
    scene.Update(platform::UpdateGroup::Player, step);
    // Pets and wild monsters choose targets and attack; battle areas tick.
    scene.Update(platform::UpdateGroup::Combat, step);
    // World objects: eggs, gates, healing points, effects.
    scene.Update(platform::UpdateGroup::World, step);
    // Screens and HUD read this frame's numbers.
    scene.Update(platform::UpdateGroup::UI, step);
    // Ads and analytics last: they only react.
    scene.Update(platform::UpdateGroup::Services, step);

    // Timed routines resume after the updates, on the game clock.
    scene.ResumeRoutines();
    // Tweens after routines, so a tween started by a routine moves this frame.
    scene.TickTweens(step);

    // Physics once the hero, routines and tweens have moved: triggers see this frame's places.
    physics.Step(step);
    // The crowd walks to the destinations set above, so LateUpdate sees agents where they went.
    nav.Update(step);

    // LateUpdate sees every move of this frame (cameras, overhead displays).
    scene.LateUpdate(step);

    // Delayed pool take-backs and destroyed nodes are settled last, so nothing
    // above sees a half-removed object.
    scene.TickPools();
    scene.FlushDestroyed();

    audio.Update(step);
    input.ClearFrame();
}

}  // namespace game
