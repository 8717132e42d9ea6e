#pragma once

#include "support/UniqueFolder.h"
#include "battle/Pet.h"
#include "battle/PlayerCombat.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "game/Game.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Node.h"
#include "platform/ui/WidgetPress.h"
#include "player/PlayerController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/Tu_DragMove.h"
#include "ui/UIManager.h"
#include "world/MapController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The real game, headless at 1/60 s, over the shipped content and a fresh, empty
// data folder of its own (removed afterwards).
class GameFixture : public ::testing::Test {
protected:
    static constexpr float Step = 1.0f / 60.0f;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = testsupport::UniqueFolder(std::string("tamerlands-world-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dataDir);
    }

    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dataDir);
    }

    // Builds the game and runs it until the loading screen has handed over to the
    // play screen and the hero stands free on the map, as a player first sees it.
    game::Game& Start(game::GameOptions options = {}) {
        game.reset();
        options.dataDir = dataDir.string();
        game = std::make_unique<game::Game>(options);
        EXPECT_TRUE(RunUntil([this] { return HeroFree() && !LoadingShown(); }, 900))
            << "the play screen never came up with the hero free on the map";
        if (!keepTutorialOverlays) PassTutorialOverlays();
        return *game;
    }

    // A fresh folder starts the tutorial. Scenarios about something else get past
    // its overlays as a player would (the drag hint's button) and are spared the
    // evolve overlay, which would hold the game the moment the first battle is won.
    // The steps' rules (immortal pets, no evolving before the first win) stay.
    void PassTutorialOverlays() {
        if (auto* drag = game->GetScene().FindObjectOfType<game::Tu_DragMove>(false);
            drag != nullptr && drag->GetNode().ActiveInHierarchy()) {
            EXPECT_EQ(platform::ui::PressWidget(game->GetScene(), "BtnTutorialMove"), platform::ui::PressResult::Pressed);
        }
        auto* tutorial = game::TutorialController::ins;
        if (tutorial == nullptr) return;
        if (tutorial->evolve.state == game::TutorialNode::State::Start) {
            // Already up on a pet saved able to evolve: taken down, and the game let go.
            tutorial->evolve.End();
            game::GameController::ins->gameState = game::GameState::None;
            game::GameController::ins->SetGameState(game::GameState::None);
        }
        tutorial->completeEvolve = true;
    }
    bool keepTutorialOverlays = false;  // a tutorial scenario sees every overlay

    static bool LoadingShown() { return game::UIManager::ins != nullptr && game::UIManager::ins->LoadingShown(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game->Frame(Step);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f)); }

    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            game->Frame(Step);
        }
        return done();
    }

    // Holds the joystick for the given time, then lets go.
    void Walk(platform::Vector2 axes, float seconds) {
        game->GetInput().SetAxes(axes);
        Seconds(seconds);
        game->GetInput().SetAxes({});
    }

    // Steers the joystick straight at `target` until the hero stands within
    // `reach`, running `tick` for each frame, then lets go.
    bool SteerTo(platform::Vector3 target, float reach, float seconds, const std::function<void()>& tick) {
        for (int i = 0; i < static_cast<int>(seconds / Step); ++i) {
            platform::Vector3 d = target - HeroPosition();
            d.y = 0;
            if (d.Magnitude() <= reach) break;
            d = d.Normalized();
            game->GetInput().SetAxes({d.x, d.z});
            tick();
        }
        game->GetInput().SetAxes({});
        return Flat(HeroPosition(), target) <= reach + 0.1f;
    }

    bool HeroFree() const {
        auto* gc = game::GameController::ins;
        return gc != nullptr && gc->mapController != nullptr && !gc->LoadingMap() && !gc->player->BusyTime();
    }

    // Travels to a map and waits until the hero stands there.
    void TravelTo(int map) {
        Gc().ChangeMap(map);
        ASSERT_TRUE(RunUntil([this] { return HeroFree(); }, 600)) << "no arrival on map " << map;
    }

    game::GameController& Gc() const { return *game::GameController::ins; }
    game::GameManager& Gm() const { return *game::GameManager::ins; }
    game::PlayerController& Hero() const { return *Gc().player; }
    platform::Vector3 HeroPosition() const { return Hero().main->Position(); }
    game::MapController& Map() const { return *Gc().mapController; }

    std::vector<game::Pet*> Pets() const {
        std::vector<game::Pet*> pets;
        for (auto* monster : Hero().playerCombat->petInSquad) {
            if (auto* pet = dynamic_cast<game::Pet*>(monster)) pets.push_back(pet);
        }
        return pets;
    }

    static float Flat(platform::Vector3 a, platform::Vector3 b) {
        a.y = 0;
        b.y = 0;
        return platform::Vector3::Distance(a, b);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<game::Game> game;
};

}  // namespace testsupport
