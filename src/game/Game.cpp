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
#include "data/SaveSystem.h"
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
#include "activities/CanCauCa.h"
#include "activities/EggTimer.h"
#include "activities/FishingGroupUI.h"
#include "activities/UIFishing.h"
#include "activities/PopEgg.h"
#include "activities/PopEggOpen.h"
#include "activities/PopTreasure.h"
#include "platform/ui/ScreenTransition.h"
#include "ui/BoxUIInfoPet.h"
#include "ui/UIChoiceMap.h"
#include "ui/PopTame.h"
#include "ui/Setting.h"
#include "ui/UIGamePlay.h"
#include "ui/MyCollection.h"
#include "ui/UIEvolve.h"
#include "ui/UIInventory.h"
#include "ui/PopEvolve.h"
#include "ui/UILoadScene.h"
#include "ui/UILoading.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/UIRevive.h"
#include "ui/SaveNotice.h"
#include "ui/UnlockSlot.h"
#include "ui/VirtualJoystick.h"
#include "services/AdjustManager.h"
#include "services/AdmobManager.h"
#include "services/FirebaseManager.h"
#include "services/ManagerAds.h"
#include "services/TestAds.h"
#include "world/DungeonStarter.h"
#include "world/MapSceneFactories.h"
#include "world/WaypointEnemy.h"
#include "data/SaveHealth.h"
#include "data/SaveSystem.h"
#include "platform/dungeon/DungeonGenerator.h"

namespace game {

Game::Game(GameOptions gameOptions) : options(std::move(gameOptions)), scene(options.seed) {
    platform::Files::SetDataFolder(options.dataDir);
    // --- saves: a fresh account of this session's save troubles, and what an
    // interrupted save of the last one left behind ---
    SaveHealth::Reset();
    SaveSystem::ForgetBarredFiles();
    SaveSystem::RemoveStaleTemporaries(platform::Files::DataFolder());
    platform::Prefs::Open(platform::Files::DataFolder() + "/prefs.json");
    services = std::make_unique<platform::services::LocalServices>(platform::Files::DataFolder(), options.adPolicy,
                                                                   options.urlOpener);
    services->Register(scene);
    services->ads.onFullScreen = [this](bool) { ApplyPause(); };
    scene.SetFacility(&input);
    scene.SetFacility(&audio);
    scene.SetFacility(&physics);
    scene.SetFacility(&nav);
    // Every sound is made in code at start, the same on desktop and headless.
    if (options.soundsInBackground) SoundLibrary::AddAllInBackground(audio);
    else SoundLibrary::AddAll(audio);
    scene.SetFacility(&loader);
    scene.SetFacility<platform::WallClock>(options.wallClock != nullptr ? options.wallClock : &platform::WallClock::System());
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

    // --- the screen framework: play screen, loading screen, map fade, wipes ---
    // The game opens on the loading screen; the play screen waits for its hand-over.
    platform::Node* canvas = scene.CreateNode("Canvas");
    auto& ui = canvas->AddComponent<UIManager>();
    ui.gamePlay = &UIGamePlay::Create(scene, canvas, static_cast<int>(gm.squadPetUse.size()));
    ui.coinValue = &UIGamePlay::CreateCoinCounter(scene, canvas);
    ui.loading = &UILoading::Create(scene, canvas);
    ui.loadScene = &UILoadScene::Create(scene, canvas);
    platform::Node* wipe = scene.CreateNode("Transition", canvas);
    wipe->AddComponent<platform::ui::Canvas>().sortOrder = 100;
    ui.transition = &wipe->AddComponent<platform::ui::ScreenTransition>();
    wipe->SetActive(false);
    ui.current = MenuUI::Loading;
    // --- settings: the panel on the play screen, with the test tools in a development run ---
    ui.gamePlay->setting = &Setting::Create(scene, &ui.gamePlay->GetNode(), options.dev);
    // A lost battle ends here; hidden until the defeat shows it.
    ui.revive = &UIRevive::Create(scene, canvas);
    // --- map choice: the screen a teleport gate opens, one panel per world map ---
    ui.choiceMap = &UIChoiceMap::Create(scene, canvas, options.contentDir + "/scenes");
    ui.choiceMap->Init();
    // --- the collection: inventory (squad and collection) ---
    ui.inventory = &UIInventory::Create(scene, canvas);
    UIInventory* inventory = ui.inventory;
    gm.onUnlockNewMonster = [inventory](GroupMap group, int idMonster) {
        if (inventory->myCollection != nullptr) inventory->myCollection->UnlockNewMonster(group, idMonster);
    };
    // --- the collection: evolution (the screen and its popup) ---
    ui.evolve = &UIEvolve::Create(scene, canvas);
    // --- squad slots: the panel a locked squad box slides in; found by type ---
    UnlockSlot& unlockSlot = UnlockSlot::Create(scene, canvas);
    ui.inventory->unlockSlot = &unlockSlot;
    auto& popups = scene.CreateNode("Popups", canvas)->AddComponent<PopupManager>();
    popups.evolve = &PopEvolve::Create(scene, &popups.GetNode());  // the collection: evolve popup
    // --- saves: the notice that progress is not being kept, over every screen ---
    SaveNotice::Create(scene, canvas);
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
    CoinValue* counter = ui.coinValue;
    gm.onCoinChanged = [counter](int balance) { counter->UpdateValue(balance); };
    gm.onPetCanEvolve = [](MySquad& slot) {
        auto* pet = dynamic_cast<Pet*>(slot.monster);
        if (pet != nullptr && pet->infoPetUIGamePlay != nullptr) pet->infoPetUIGamePlay->CheckTutorial();
    };
    PlayerCombat* combat = hero.playerCombat;
    gm.onPetsChanged = [combat] { combat->UpdatePet(); };
    // --- the loop of play: the taming and treasure popups, the tutorial's gate and collection steps ---
    popups.tame = &PopTame::Create(scene, &popups.GetNode());
    popups.treasure = &PopTreasure::Create(scene, &popups.GetNode());
    PopTame* tame = popups.tame;
    // The arrow to the nearest fight rides on the play screen, so it goes with it.
    platform::Node* arrowCanvas = scene.CreateNode("WaypointCanvas", &ui.gamePlay->GetNode());
    arrowCanvas->AddComponent<platform::ui::Canvas>();
    WaypointEnemy::Create(scene, arrowCanvas).nearestBattle = true;
    gm.onShowTame = [tame](MonsterData& species, bool hasStarFall) { tame->ShowTame(species, hasStarFall); };
    hero.turnSmoothTime = gm.config.turnSmoothTime;
    // --- the tutorial: its steps' keys and states, its overlays and hints ---
    tutorial.Configure(gm.config.tutorialKeySave, gm.config.skipTutorial, gm.config.tutorialKeyClear,
                       gm.config.tutorialKeySavePet);
    tutorial.CreateOverlays(scene, canvas, &ui.gamePlay->GetNode());

    // --- outside services: ads, app-open ads, remote configuration and analytics, attribution ---
    auto& ads = scene.CreateNode("ManagerAds", managers)->AddComponent<ManagerAds>();
    ads.ReadSettings(gm.config.Section("ads"));
    scene.CreateNode("AdmobManager", managers)->AddComponent<AdmobManager>().ReadSettings(gm.config.Section("ads"));
    scene.CreateNode("FirebaseManager", managers)->AddComponent<FirebaseManager>().ReadSettings(gm.config.Section("remoteConfig"));
    scene.CreateNode("AdjustManager", managers)->AddComponent<AdjustManager>().ReadSettings(gm.config.Section("attribution"));
    gm.showAppOpen = [] { if (ManagerAds::ins != nullptr) ManagerAds::ins->ShowAppOpen(); };
    // The loading bar ends on an app-open ad when one is ready; its dismissal opens play.
    ui.loading->showAppOpen = [] {
        if (AdmobManager::ins == nullptr || !AdmobManager::ins->IsAdvailable() || ManagerAds::ins == nullptr) return false;
        ManagerAds::ins->ShowAppOpen();
        return true;
    };
    if (options.dev) TestAds::Create(scene, canvas);
    if (auto* setting = scene.FindObjectOfType<Setting>(true)) {
        setting->showPrivacyPolicy = [] { if (ManagerAds::ins != nullptr) ManagerAds::ins->ShowPrivacyPolicy(); };
    }
    // --- eggs: the HUD's egg slot and the two egg popups ---
    ui.gamePlay->eggTimer = &EggTimer::Create(scene, &ui.gamePlay->GetNode());
    ui.gamePlay->PlaceEggTimer();
    popups.egg = &PopEgg::Create(scene, &popups.GetNode());
    popups.eggOpen = &PopEggOpen::Create(scene, &popups.GetNode());

    // --- fishing: the rod's stage, the fishing screen, the fished species on the map screen ---
    CanCauCa::Create(scene);
    ui.fishing = &UIFishing::Create(scene, canvas);
    if (UIChoiceMap* choice = ui.choiceMap; choice != nullptr && choice->fishingGroup != nullptr) {
        FishingGroupUI* fished = &FishingGroupUI::Create(scene, choice->fishingGroup);
        choice->fishingGroupInit = [fished] { fished->Init(); };
        choice->fishingGroupUpdateInfo = [fished] { fished->UpdateInfo(); };
        choice->viewNotFishing = [] {
            if (CanCauCa::ins != nullptr) CanCauCa::ins->ViewNotFishing();
        };
    }
    onPause = [&ui](bool paused) { ui.OnApplicationPause(paused); };
    onQuit = [&ui] { ui.OnApplicationQuit(); };

    // --- dungeon: a generated level in place of the maps (--dungeon) ---
    if (!options.dungeon.empty()) {
        DungeonStarter& dungeon = DungeonStarter::Build(scene, canvas, options.dungeon, options.seed);
        gm.onStartGame = nullptr;  // no map to load
        PlayerController* player = &hero;
        platform::DungeonGenerator* level = dungeon.generator;
        dungeon.onGenerated = [controller, player, level, &gm] {
            if (player->playerCombat != nullptr) player->playerCombat->StartGame();
            controller->ActiveCamMap();
            if (!level->Rooms().empty()) player->main->SetPosition(level->GetNode().Position() + level->Rooms().front().Centre());
            for (auto& slot : gm.squadPetUse) controller->SpawnPet(slot, false, false);
            player->PlayerStart();
            if (UIManager::ins != nullptr) {
                UIManager::ins->StartGame();
                UIManager::ins->ShowUI(MenuUI::GamePlay);
            }
        };
    }
}

Game::~Game() { Quit(); }

void Game::SetPaused(bool paused) {
    appPaused = paused;
    ApplyPause();
}

// A full-screen ad takes the app away as a phone's would: the same pause hooks
// run, and the app-open ads hear of the trip to the background and back.
void Game::ApplyPause() {
    bool paused = appPaused || services->ads.FullScreenShowing();
    if (scene.GetClock().Paused() == paused) return;
    scene.GetClock().SetPaused(paused);
    if (GameManager::ins != nullptr) GameManager::ins->OnApplicationPause(paused);
    if (ManagerAds::ins != nullptr) ManagerAds::ins->OnApplicationPause(paused);
    if (onPause) onPause(paused);
    // Sent to the background the app may be killed at any moment: what the pause
    // hooks saved is on disk before the app goes.
    if (paused) SaveSystem::Flush();
    services->ads.ApplicationState(paused ? platform::services::AppState::Background
                                          : platform::services::AppState::Foreground);
}

void Game::Quit() {
    if (quit) return;
    quit = true;
    if (onQuit) onQuit();
    SaveSystem::Flush();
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
    // The ad network answers on real time: its ads run while the game stands still.
    services->Tick(dt);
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
