// Pictures of the inventory and evolution screens in the real desktop window, for
// a person to look at: the game runs its fixed steps, the screen under test is
// opened by code at a set moment, and the last frame is written as a PNG.
//
//   collection_shots MODE OUT.png [DATA_DIR]
//   MODE: team, scrolled, replace, popup, evolve-turning, evolve-burst, evolve-done
#include "battle/Pet.h"
#include "data/MonsterData.h"
#include "game/Game.h"
#include "platform/sdl/DesktopApp.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/WidgetPress.h"
#include "core/GameManager.h"
#include "tutorial/TutorialController.h"
#include "ui/MenuUI.h"
#include "ui/MyCollection.h"
#include "ui/PopEvolve.h"
#include "ui/PopupManager.h"
#include "ui/UIEvolve.h"
#include "ui/UIInventory.h"
#include "ui/UIManager.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

constexpr long Start = 240;  // frames before the screen is opened: the map is up

void Own(int id) {
    auto* gm = game::GameManager::ins;
    gm->UnlockMonster(gm->monsterDatas[static_cast<size_t>(id)].owenByMap, id);
}

void SomeCollection() {
    auto* gm = game::GameManager::ins;
    for (int id : {2, 3, 5, 8, 10, 15}) Own(id);
    gm->myCollectionDatas[3].rareUp = true;
    gm->myCollectionDatas[5].evolve = true;
    gm->myCollectionDatas[5].CalculatorPower();
    gm->myCollectionDatas[8].levelMonster = 6;
    gm->myCollectionDatas[8].CalculatorPower();
    gm->myCollectionDatas[8].hpCurrent = gm->myCollectionDatas[8].maxHp * 0.4f;
}

void OpenInventory() {
    SomeCollection();
    game::UIManager::ins->ShowUI(game::MenuUI::Inventory);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: collection_shots MODE OUT.png [DATA_DIR]\n");
        return 2;
    }
    const std::string mode = argv[1];
    game::GameOptions options;
    options.dataDir = argc > 3 ? argv[3] : "/tmp/collection-shots-data";
    game::Game game(options);

    // frame -> what happens then; the picture is taken at `last`.
    std::map<long, std::function<void()>> at;
    long last = Start + 40;
    platform::sdl::DesktopHooks hooks;
    hooks.scene = &game.GetScene();
    hooks.input = &game.GetInput();
    hooks.audio = &game.GetAudio();
    platform::sdl::DesktopSettings settings;
    settings.mute = true;
    settings.screenshot = argv[2];
    platform::sdl::DesktopApp* appPtr = nullptr;

    if (mode == "team") {
        at[Start] = OpenInventory;
    } else if (mode == "scrolled") {
        at[Start] = OpenInventory;
        at[Start + 30] = [&] {
            Own(30);
            appPtr->Events().FeedWheel({270, 800}, {0, -9});
        };
        last = Start + 60;
    } else if (mode == "replace") {
        at[Start] = OpenInventory;
        at[Start + 30] = [&] { platform::ui::PressWidget(game.GetScene(), "BoxPet 8/BtnChoice"); };
        last = Start + 70;
    } else if (mode == "popup" || mode.rfind("evolve", 0) == 0) {
        at[Start] = [] {
            game::TutorialController::ins->battle.state = game::TutorialNode::State::End;
            auto* gm = game::GameManager::ins;
            gm->myCollectionDatas[0].levelMonster = 4;
            gm->myCollectionDatas[0].rareUp = true;
            gm->myCollectionDatas[0].CalculatorPower();
            game::PopupManager::ins->evolve->ShowEvolve(0);
        };
        if (mode != "popup") {
            // What an earned video does.
            at[Start + 30] = [] {
                auto* gm = game::GameManager::ins;
                game::PopupManager::ins->evolve->Hide();
                gm->myCollectionDatas[0].evolve = true;
                game::UIManager::ins->evolve->ShowUIEvolve(dynamic_cast<game::Pet*>(gm->squadPetUse[0].monster), 0);
            };
            const long after = mode == "evolve-turning" ? 75 : mode == "evolve-shrinking" ? 160 : mode == "evolve-burst" ? 255 : 320;
            last = Start + 30 + after;
        }
    } else {
        std::fprintf(stderr, "collection_shots: unknown mode %s\n", mode.c_str());
        return 2;
    }
    settings.frames = last;
    long frame = 0;
    hooks.frame = [&](float dt) {
        if (auto it = at.find(frame); it != at.end()) it->second();
        game.Frame(dt);
        ++frame;
    };
    platform::sdl::DesktopApp app(hooks, settings);
    appPtr = &app;
    return app.Run();
}
