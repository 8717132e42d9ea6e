#include "game/Game.h"

#include "audio/AudioManager.h"
#include "audio/SoundLibrary.h"
#include "battle/Pet.h"
#include "battle/PlayerCombat.h"
#include "core/CoinValue.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "data/GameContent.h"
#include "platform/files/Files.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/CameraFollow.h"
#include "player/HeroBuilder.h"
#include "player/PlayerController.h"
#include "tutorial/TutorialController.h"
#include "activities/PopTreasure.h"
#include "ui/BoxUIInfoPet.h"
#include "ui/PopTame.h"
#include "ui/UIGamePlay.h"
#include "ui/UILoadScene.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/UIRevive.h"
#include "ui/VirtualJoystick.h"
#include "world/MapSceneFactories.h"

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
    scene.SetFacility(&loader);
    loader.SetFolder(options.contentDir + "/scenes");
    MapSceneFactories::Register(loader);
    if (options.buildGameScene) BuildGameScene();
}

void Game::BuildGameScene() {
    platform::Node* managers = scene.CreateNode("Managers");
    // Content first: a broken content file stops the game here, naming the file.
    auto& gm = scene.CreateNode("GameManager", managers)->AddComponent<GameManager>(GameContent::Load(options.contentDir));
    scene.CreateNode("PoolManager", managers)->AddComponent<PoolManager>();
    scene.CreateNode("AudioManager", managers)->AddComponent<AudioManager>();
    auto& gc = scene.CreateNode("GameController", managers)->AddComponent<GameController>();
    auto& tutorial = scene.CreateNode("TutorialController", managers)->AddComponent<TutorialController>();

    PlayerController& hero = HeroBuilder::Build(scene);

    // The map camera looks down at the hero from behind and above; the fishing and
    // map-screen camera sits lower and closer.
    platform::Node* camPlayer = scene.CreateNode("camPlayer");
    auto& mainCam = camPlayer->AddComponent<platform::Camera>();
    mainCam.fieldOfView = 50.0f;
    auto& follow = camPlayer->AddComponent<CameraFollow>();
    follow.target = hero.main;
    platform::Node* camFishing = scene.CreateNode("camFishing");
    camFishing->AddComponent<platform::Camera>().fieldOfView = 35.0f;
    auto& fishingFollow = camFishing->AddComponent<CameraFollow>();
    fishingFollow.target = hero.main;
    fishingFollow.offset = {0.0f, 4.5f, -6.0f};
    camFishing->SetActive(false);

    platform::Node* canvas = scene.CreateNode("Canvas");
    auto& ui = canvas->AddComponent<UIManager>();
    platform::Node* playScreen = scene.CreateNode("GamePlay", canvas);
    ui.gamePlay = &playScreen->AddComponent<UIGamePlay>();
    for (size_t i = 0; i < gm.squadPetUse.size(); ++i) {
        auto& box = scene.CreateNode("BoxUIInfoPet " + std::to_string(i), playScreen)->AddComponent<BoxUIInfoPet>();
        box.indexSquad = static_cast<int>(i);
        ui.gamePlay->infoPets.push_back(&box);
    }
    platform::Node* fade = scene.CreateNode("LoadScene", canvas);
    ui.loadScene = &fade->AddComponent<UILoadScene>();
    ui.loadScene->imgDark = scene.CreateNode("imgDark", fade);
    ui.loadScene->imgDark->SetActive(false);
    // A lost battle ends here; hidden until the defeat shows it.
    ui.revive = &UIRevive::Create(scene, canvas);
    auto& popups = scene.CreateNode("Popups", canvas)->AddComponent<PopupManager>();
    popups.treasure = &scene.CreateNode("PopTreasure", &popups.GetNode())->AddComponent<PopTreasure>();
    // The on-screen stick lives on the interface's canvas, so switching its object
    // off with the game state also takes it off the screen and lets go of a drag.
    platform::Node* controls = scene.CreateNode("Controls", canvas);
    controls->AddComponent<platform::ui::Canvas>();
    platform::Node* stick = scene.CreateNode("JoyStick", controls);
    auto& zone = stick->AddComponent<platform::ui::RectTransform>();
    zone.SetAnchors({0, 0}, {1, 0.55f});
    zone.sizeDelta = {0, 0};
    stick->AddComponent<platform::ui::Joystick>();
    hero.etcJoystick = &stick->AddComponent<VirtualJoystick>();
    ui.joyStick = stick;

    gc.player = &hero;
    gc.camPlayer = camPlayer;
    gc.camFishing = camFishing;
    gc.mainCam = &mainCam;

    GameController* controller = &gc;
    gm.onStartGame = [controller] { controller->StartGame(); };
    gm.playSound = [](const std::string& sound) {
        if (AudioManager::instance != nullptr) AudioManager::instance->PlayOther(sound);
    };
    gm.onPetLevelUp = [controller](MySquad& slot, int) {
        auto* pet = dynamic_cast<Pet*>(slot.monster);
        if (pet == nullptr) return;
        pet->CalculatePower();
        controller->SpawnLevelUp(pet->GetNode().Position());
    };
    gm.onPetRare = [controller](MySquad& slot) {
        auto* pet = dynamic_cast<Pet*>(slot.monster);
        if (pet == nullptr) return;
        controller->EnchantEffect(pet->GetNode().Position());
        pet->CalculatePower();
    };

    // --- battle: coins, taming, the tutorial's first battle ---
    // The coin counter stands on a screen canvas of its own until the HUD's layout comes.
    platform::Node* counterCanvas = scene.CreateNode("CoinCounter", canvas);
    counterCanvas->AddComponent<platform::ui::Canvas>().sortOrder = 1;
    platform::Node* coins = scene.CreateNode("coinValue", counterCanvas);
    auto& coinRect = coins->AddComponent<platform::ui::RectTransform>();
    coinRect.SetAnchors({1, 1}, {1, 1});
    coinRect.pivot = {1, 1};
    coinRect.sizeDelta = {260, 80};
    coinRect.SetAnchoredPosition({-30, -40});
    auto& coinText = coins->AddComponent<platform::ui::Text>("0");
    coinText.fontSize = 48;
    coinText.bold = true;
    coinText.outlineWidth = 3;
    ui.coinValue = &coins->AddComponent<CoinValue>();
    ui.coinValue->txtValueCoin = &coinText;
    CoinValue* counter = ui.coinValue;
    gm.onCoinChanged = [counter](int balance) { counter->UpdateValue(balance); };
    gm.onPetCanEvolve = [](MySquad& slot) {
        auto* pet = dynamic_cast<Pet*>(slot.monster);
        if (pet != nullptr && pet->infoPetUIGamePlay != nullptr) pet->infoPetUIGamePlay->CheckTutorial();
    };
    PlayerCombat* combat = hero.playerCombat;
    gm.onPetsChanged = [combat] { combat->UpdatePet(); };
    PopTame* tame = &scene.CreateNode("PopTame", &popups.GetNode())->AddComponent<PopTame>();
    gm.onShowTame = [tame](MonsterData& species, bool hasStarFall) { tame->ShowTame(species, hasStarFall); };
    tutorial.skipTutorial = gm.config.skipTutorial;
    if (auto key = gm.config.tutorialKeySave.find("T_Battle"); key != gm.config.tutorialKeySave.end()) {
        tutorial.battle.keySave = key->second;
    }
    tutorial.battle.Load();
    hero.turnSmoothTime = gm.config.turnSmoothTime;
}

Game::~Game() { Quit(); }

void Game::SetPaused(bool paused) {
    if (scene.GetClock().Paused() == paused) return;
    scene.GetClock().SetPaused(paused);
    if (GameManager::ins != nullptr) GameManager::ins->OnApplicationPause(paused);
    if (onPause) onPause(paused);
}

void Game::Quit() {
    if (quit) return;
    quit = true;
    if (onQuit) onQuit();
}

void Game::Frame(float dt) {
    const float step = scene.GetClock().Advance(dt);

    // Map scenes asked for last frame are built (or taken down) first, so their
    // behaviours get their Start below like everything else.
    loader.Update();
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
