// Leaving a map in the middle of things: a battle under way, coins in the air, a
// species waiting to be tamed, a map scene that cannot be built. Nothing of the game
// scene may keep pointing into the map that went.
#include "GameFixture.h"

#include "battle/BattleArea.h"
#include "battle/EnemyMonster.h"
#include "core/PoolManager.h"
#include "data/MonsterData.h"
#include "platform/log/LogCapture.h"
#include "platform/pool/Pool.h"
#include "world/LandControl.h"

#include <filesystem>

namespace {

using platform::LogLevel;
using platform::Vector2;

class MapChangeSafety : public testsupport::GameFixture {
protected:
    // Walks into the first battle of World 1 and waits until the pets have struck.
    void IntoTheFirstBattle() {
        Walk({-0.707f, 0.707f}, 3.1f);
        Seconds(1.0f);
        ASSERT_TRUE(Hero().playerCombat->battleArea.Alive()) << "the walk no longer leads into a battle";
    }

    std::vector<game::EnemyMonster*> Enemies() const {
        std::vector<game::EnemyMonster*> out;
        for (platform::Node* node : game::PoolManager::ins->poolMonsterEnemy->Spawned()) {
            if (auto* enemy = node->GetComponent<game::EnemyMonster>()) out.push_back(enemy);
        }
        return out;
    }

    // What the map change must leave: no battle, no monster of the old map, and no
    // reference found stale on use.
    void ExpectNothingOfTheOldMap(const platform::LogCapture& log) {
        EXPECT_FALSE(Hero().playerCombat->battleArea.Alive());
        EXPECT_NE(Gc().gameState, game::GameState::OnBattle);
        for (game::Pet* pet : Pets()) EXPECT_EQ(pet->monsterTarget, nullptr) << "a pet still fights a monster of the old map";
        for (game::EnemyMonster* enemy : Enemies()) {
            EXPECT_TRUE(enemy->battleArea.Alive()) << "a monster spawned on the new map belongs to no live area";
        }
        EXPECT_FALSE(log.Contains(LogLevel::Error, "outlived its node"));
    }
};

// The travel right after a fight that used to reach freed memory, to each map and
// back, from several seeds (the pets' hits fall at different moments).
TEST_F(MapChangeSafety, TravelRightAfterABattleLeavesNothingBehind) {
    struct Case {
        uint64_t seed;
        int map;
    };
    for (Case c : {Case{1, 2}, Case{2, 3}, Case{3, 2}, Case{4, 3}}) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << " map " << c.map);
        game::GameOptions options;
        options.seed = c.seed;
        Start(options);
        platform::LogCapture log;
        IntoTheFirstBattle();
        TravelTo(c.map);
        Seconds(20.0f);
        ExpectNothingOfTheOldMap(log);
        TravelTo(1);
        Seconds(5.0f);
        ExpectNothingOfTheOldMap(log);
        game.reset();
        std::filesystem::remove_all(dataDir);
    }
}

TEST_F(MapChangeSafety, ASpeciesWaitingToBeTamedCanBeTamedAgainAfterTravel) {
    Start();
    // Beat a monster of a species the player does not own, then leave before taming it.
    game::MonsterData* waiting = nullptr;
    IntoTheFirstBattle();
    for (int i = 0; i < 60 * 30 && waiting == nullptr; ++i) {
        game->Frame(Step);
        for (game::EnemyMonster* enemy : Enemies()) {
            if (enemy->statePet == game::StatePet::Tame) waiting = enemy->dataMonster;
        }
    }
    ASSERT_NE(waiting, nullptr) << "no beaten monster waited to be tamed";
    ASSERT_TRUE(waiting->tamedMonster);
    TravelTo(2);
    EXPECT_FALSE(waiting->tamedMonster) << "the species stays blocked from taming until a restart";
}

// A map scene that cannot be built sends the hero back where he came from, and the
// travels after it go on as usual.
TEST_F(MapChangeSafety, AMapSceneThatCannotBeBuiltTurnsTheHeroBack) {
    const std::filesystem::path content = dataDir / "content";
    std::filesystem::create_directories(dataDir);
    std::filesystem::copy(TAMERLANDS_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    std::filesystem::remove(content / "scenes" / "Map2.json");
    game::GameOptions options;
    options.contentDir = content.string();
    Start(options);
    platform::LogCapture log;
    IntoTheFirstBattle();
    TravelTo(3);
    Seconds(2.0f);
    TravelTo(2);
    EXPECT_EQ(Gm().mapChoice, 3) << "turned back to the map he left";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Map2 cannot be played; going to Map3"));
    Seconds(5.0f);
    TravelTo(1);
    EXPECT_EQ(Gm().mapChoice, 1);
    ExpectNothingOfTheOldMap(log);
}

}  // namespace
