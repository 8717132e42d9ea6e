// Pictures of screens a short run does not reach by walking: the game under a real
// window, a screen opened the way the game opens it once the hero stands free, and
// one drawn frame written as a PNG, once the loading screen has given way to play. For looking at layouts, not a test.
//   screen_shots choicemap|settings|settings-dev|unlockslot|dungeon FILE [DATA_DIR]
#include "core/GameController.h"
#include "core/GameManager.h"
#include "game/Game.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/DesktopApp.h"
#include "platform/ui/WidgetPress.h"
#include "player/CameraFollow.h"
#include "player/PlayerController.h"
#include "ui/UIManager.h"
#include "ui/UnlockSlot.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

bool HeroFree() {
    auto* gc = game::GameController::ins;
    return gc != nullptr && gc->player != nullptr && !gc->LoadingMap() && !gc->player->BusyTime() &&
           gc->player->main != nullptr && gc->player->main->ActiveSelf();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: screen_shots choicemap|settings|settings-dev|unlockslot|dungeon FILE [DATA_DIR]\n");
        return 2;
    }
    const std::string what = argv[1];
    game::GameOptions options;
    options.dataDir = argc > 3 ? argv[3] : (std::filesystem::temp_directory_path() / "tamerlands-shots").string();
    std::filesystem::remove_all(options.dataDir);
    options.dev = what == "settings-dev";
    if (what == "dungeon") options.dungeon = "easy";

    std::function<void()> open;
    if (what == "choicemap") {
        open = [] {
            auto& gm = *game::GameManager::ins;
            gm.mapData[1].locationCanGo = true;
            for (int id : {1, 2, 5}) gm.monsterDatas[static_cast<size_t>(id)].haveOwned = true;
            game::GameController::ins->SetGameState(game::GameState::UIShow);
            game::UIManager::ins->ShowUI(game::MenuUI::ChoiceMap);
        };
    } else if (what == "settings" || what == "settings-dev") {
        open = [] { platform::ui::PressWidget(game::GameController::ins->GetScene(), "BtnSetting"); };
    } else if (what == "unlockslot") {
        open = [] {
            game::GameManager::ins->Coin(300);
            game::GameController::ins->GetScene().FindObjectOfType<game::UnlockSlot>(true)->Show(2);
        };
    } else if (what == "dungeon") {
        open = [] {
            // High over the first room, to see the rooms around it.
            auto* follow = game::GameController::ins->camPlayer->GetComponent<game::CameraFollow>();
            if (follow != nullptr) follow->offset = {0.0f, 70.0f, -28.0f};
        };
    } else {
        std::fprintf(stderr, "screen_shots: no picture called %s\n", what.c_str());
        return 2;
    }

    game::Game game(options);
    platform::sdl::DesktopSettings settings;
    settings.mute = true;
    settings.screenshot = argv[2];
    settings.frames = 600;
    int afterOpen = -1;
    platform::sdl::DesktopHooks hooks;
    hooks.scene = &game.GetScene();
    hooks.input = &game.GetInput();
    hooks.audio = &game.GetAudio();
    hooks.frame = [&](float dt) {
        game.Frame(dt);
        const bool ready = what == "dungeon" ? HeroFree() && game::GameController::ins->camPlayer->ActiveSelf()
                                             : HeroFree() && game::GameController::ins->mapController != nullptr &&
                                                   game::UIManager::ins->current == game::MenuUI::GamePlay;
        if (afterOpen < 0 && ready) {
            open();
            afterOpen = 0;
        }
    };
    hooks.pause = [&game](bool paused) { game.SetPaused(paused); };
    hooks.quit = [&game] { game.Quit(); };
    platform::sdl::DesktopApp app(hooks, settings);
    const int result = app.Run();
    if (afterOpen < 0) {
        std::fprintf(stderr, "screen_shots: the hero never stood free; nothing was opened\n");
        return 1;
    }
    return result;
}
