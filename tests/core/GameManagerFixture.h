#pragma once

#include "support/UniqueFolder.h"
#include "core/GameManager.h"
#include "data/GameContent.h"
#include "platform/SceneTestSupport.h"
#include "platform/files/Files.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game {

// A game scene with a GameManager over the shipped content and an empty data folder
// of its own, started the way the game starts it.
class GameManagerFixture : public ::testing::Test {
protected:
    static const GameContent& Content() {
        static const GameContent content = GameContent::Load(std::string(TAMERLANDS_SOURCE_DIR) + "/content");
        return content;
    }

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = testsupport::UniqueFolder(std::string("tamerlands-gm-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dataDir);
        platform::Files::SetDataFolder(dataDir.string());
        platform::Prefs::Open(dataDir.string() + "/prefs.json");
    }

    void TearDown() override {
        scene.reset();
        std::filesystem::remove_all(dataDir);
    }

    // A new game scene over the same data folder, as a restart of the app.
    GameManager& Start(std::function<void(GameManager&)> beforeStart = {}) {
        scene.reset();
        scene = std::make_unique<platform::Scene>(1);
        platform::Node* node = scene->CreateNode("GameManager");
        GameManager& gm = node->AddComponent<GameManager>(Content());
        if (beforeStart) beforeStart(gm);
        testsupport::Frame(*scene, 1.0f / 60.0f);
        return gm;
    }

    std::vector<std::string> SaveFiles() const {
        std::vector<std::string> names;
        if (!std::filesystem::exists(dataDir)) return names;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
            if (entry.path().extension() == ".fun") names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path dataDir;
    std::unique_ptr<platform::Scene> scene;
};

}  // namespace game
