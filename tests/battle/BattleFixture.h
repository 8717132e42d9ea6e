#pragma once

#include "support/UniqueFolder.h"
#include "battle/BattleArea.h"
#include "battle/EnemyMonster.h"
#include "battle/Pet.h"
#include "battle/PlayerCombat.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "data/AreaData.h"
#include "data/DataMyCollection.h"
#include "data/GameContent.h"
#include "data/MonsterData.h"
#include "data/MySquad.h"
#include "game/Game.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Collider.h"
#include "platform/pool/Pool.h"
#include "platform/scene/Node.h"
#include "player/HeroBuilder.h"
#include "player/PlayerController.h"
#include "tutorial/TutorialController.h"
#include "ui/PopTame.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"
#include "world/GroundBox.h"
#include "world/MapController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace battletest {

// A small battle ground inside the real game frame: the managers over the shipped
// content, the hero, a flat map with a navigation mesh, and battle areas made on
// demand. Nothing is spawned until a test asks.
class BattleFixture : public ::testing::Test {
protected:
    static constexpr float Step = 1.0f / 60.0f;
    // Where the tests put their battle area: far enough up the map that the hero,
    // who starts at the origin, is outside it until a test walks him in.
    static constexpr platform::Vector3 Centre{0, 0, 12};

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = testsupport::UniqueFolder(std::string("tamerlands-battle-") + info->test_suite_name() + "-" + info->name());
        game::GameOptions options;
        options.dataDir = dataDir.string();
        options.buildGameScene = false;
        options.seed = 7;
        game = std::make_unique<game::Game>(options);
        platform::Scene& scene = game->GetScene();

        platform::Node* managers = scene.CreateNode("Managers");
        gm = &scene.CreateNode("GameManager", managers)
                  ->AddComponent<game::GameManager>(game::GameContent::Load(TAMERLANDS_SOURCE_DIR "/content"));
        scene.CreateNode("PoolManager", managers)->AddComponent<game::PoolManager>();
        gc = &scene.CreateNode("GameController", managers)->AddComponent<game::GameController>();
        tutorial = &scene.CreateNode("TutorialController", managers)->AddComponent<game::TutorialController>();
        tutorial->skipTutorial = true;
        hero = &game::HeroBuilder::Build(scene);
        hero->rd->useGravity = false;
        gc->player = hero;
        platform::Node* canvas = scene.CreateNode("Canvas");
        ui = &canvas->AddComponent<game::UIManager>();
        ui->gamePlay = &scene.CreateNode("GamePlay", canvas)->AddComponent<game::UIGamePlay>();
        game::PopTame* tame = &game::PopTame::Create(scene, canvas);
        gm->onShowTame = [tame](game::MonsterData& species, bool stars) { tame->ShowTame(species, stars); };

        mapNode = scene.CreateNode("World 2");
        map = &mapNode->AddComponent<game::MapController>();
        platform::Node* ground = scene.CreateNode("Ground", mapNode);
        ground->SetPosition({0, -0.5f, 0});
        game::GroundBox::Add(*ground, {60, 1, 60}, platform::Color::Rgb(0x7ccf5a), platform::Color::Rgb(0x8a5a3b));
        EXPECT_TRUE(map->BuildNavMesh());
        gc->mapController = map;

        Frames(1);  // the managers start: first-run records, the game tick
        hero->playerCombat->StartGame();
        hero->SetStatus(game::PlayerStatus::FreeTime);
        gc->SetGameState(game::GameState::None);
    }

    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dataDir);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game->Frame(Step);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f)); }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Step); ++i) {
            if (done()) return true;
            game->Frame(Step);
        }
        return done();
    }

    game::MonsterData& Species(int id) { return gm->monsterDatas[static_cast<size_t>(id)]; }
    game::DataMyCollection& Record(int id) { return gm->myCollectionDatas[static_cast<size_t>(id)]; }

    // The player owns these species already, so their beaten monsters are not kept
    // back to be tamed.
    void OwnSpecies(std::initializer_list<int> ids) {
        for (int id : ids) Species(id).haveOwned = Species(id).tamedMonster = true;
    }

    // The pet of a squad slot, holding `idMonster` at the record's current numbers.
    game::Pet* SpawnPet(int slotIndex, int idMonster, platform::Vector3 at = {0, 0, 0}) {
        game::MySquad& slot = gm->squadPetUse[static_cast<size_t>(slotIndex)];
        slot.unlock = true;
        slot.idPet = idMonster;
        game::DataMyCollection& record = Record(idMonster);
        if (record.maxHp <= 0.0f) {
            record.unlock = true;
            record.CalculatorPower();
            record.Revive();
        }
        hero->main->SetPosition(at);
        gc->SpawnPet(slot, false, false);
        auto* pet = dynamic_cast<game::Pet*>(slot.monster);
        if (pet != nullptr) pet->navMeshAgent->Warp(at);
        return pet;
    }

    // A battle area at `centre` with a trigger volume and its own spawn table.
    game::BattleArea* MakeArea(platform::Vector3 centre, game::AreaData table, float radius = 3.0f) {
        tables.push_back(std::make_unique<game::AreaData>(std::move(table)));
        platform::Node* node = game->GetScene().CreateNode("Area " + std::to_string(tables.size()), mapNode);
        node->SetPosition(centre);
        auto& area = node->AddComponent<game::BattleArea>();
        area.radius = radius;
        area.sCollider = &platform::Collider::AddSphere(*node, radius, true);
        area.areaData = tables.back().get();
        area.OnShow();
        return &area;
    }

    static game::AreaData Table(std::vector<int> species, std::vector<int> numbers, std::vector<int> levels) {
        game::AreaData table;
        table.idMonster = game::NullableList<int>(std::move(species));
        table.number = game::NullableList<int>(std::move(numbers));
        table.level = game::NullableList<int>(std::move(levels));
        return table;
    }

    // A wild monster of `idMonster` from the pool, started in `area` at a level index.
    game::EnemyMonster* SpawnWild(game::BattleArea* area, int idMonster, int level, platform::Vector3 at,
                                  bool evolve = false) {
        game::MonsterData& species = Species(idMonster);
        platform::Node* node =
            game::PoolManager::ins->poolMonsterEnemy->Spawn(gc->monsterTemplates.GetMonsterPrefab(species, evolve), at, {});
        auto* monster = node->GetComponent<game::EnemyMonster>();
        monster->CreateInfoMonster(gc->infoMonsterUI);
        monster->evolve = evolve;
        monster->rare = false;
        monster->levelMonster = level;
        monster->OnSpawn(area);
        area->monsterInArea.push_back(monster);
        area->statusBattle = game::StatusBattle::MonsterNormal;
        area->MonsterAlive();
        return monster;
    }

    // The hero's body steps into (or out of) a volume at the next physics step.
    void PutHero(platform::Vector3 at) {
        hero->main->SetPosition(at);
        Frames(1);
    }

    int Spawned(platform::Pool* pool, const std::string& templateName) const {
        int count = 0;
        for (platform::Node* node : pool->Spawned()) count += node->Name() == templateName ? 1 : 0;
        return count;
    }

    std::filesystem::path dataDir;
    std::unique_ptr<game::Game> game;
    game::GameManager* gm = nullptr;
    game::GameController* gc = nullptr;
    game::TutorialController* tutorial = nullptr;
    game::PlayerController* hero = nullptr;
    game::UIManager* ui = nullptr;
    platform::Node* mapNode = nullptr;
    game::MapController* map = nullptr;
    std::vector<std::unique_ptr<game::AreaData>> tables;
};

}  // namespace battletest
