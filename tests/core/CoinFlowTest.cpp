// Coins as objects: bursts that fly to the hero and pay through their callback,
// and the hero's coins streaming into a gate's marker.
#include "battle/BattleFixture.h"

#include "core/CoinFly.h"
#include "core/PointCoint.h"
#include "data/GateData.h"
#include "world/Gate.h"

#include <numeric>
#include <vector>

namespace battletest {
namespace {

using platform::Vector3;

// Runs on the battle fixture with the hero moved to the origin, and records the coins that land in
// members the callbacks write to.
class CoinFlow : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        hero->main->SetPosition({0, 0, 0});
    }

    int Sum() const { return std::accumulate(arrived.begin(), arrived.end(), 0); }
    std::function<void(int)> Collect() {
        return [this](int v) { arrived.push_back(v); };
    }

    // A gate with its marker, `required` coins for the price and `current` fed.
    game::PointCoint* MakeGate(int required, int current = 0) {
        // A gate keeps a pointer to this one member, so calling MakeGate again also rewrites the
        // data of earlier gates.
        gateData = {0, current, required};
        platform::Node* node = game->GetScene().CreateNode("Gate", mapNode);
        node->SetPosition({6, 0, 0});
        auto& gate = node->AddComponent<game::Gate>();
        gate.gateData = &gateData;
        target = game->GetScene().CreateNode("pointCanvas", node);
        target->SetLocalPosition({0, 4.2f, 0});
        platform::Node* marker = gc->SpawnPointCoint(target->Position());
        auto* point = marker->GetComponent<game::PointCoint>();
        point->gatePoint = &gate;
        // OnSpawn has to follow the gatePoint assignment, since the marker takes its starting fill
        // from the gate: MakeGate(10, 4) must give currentFill 4 and CoinNeed 6.
        point->OnSpawn();
        return point;
    }

    // Streams coins from the hero to `target`. A landing coin first records its value, then feeds
    // it to the marker, whose own callback counts how often it opens.
    void Pay(game::PointCoint* point) {
        gc->PlayerFallCoin(point, target, [this, point](int v) {
            arrived.push_back(v);
            point->Fill(v, [this] { ++opened; });
        });
    }

    std::vector<int> arrived;
    game::GateData gateData;
    platform::Node* target = nullptr;
    int opened = 0;
};

TEST_F(CoinFlow, ABurstDropsTwentyCoinsOfATenthAndFewerOnesForTheRest) {
    // `count` is the size asked for, `coins` the number dropped and `paid` the sum of their
    // values. For 25, twenty coins of 25 / 10 = 2 make 40 and the rest of 5 adds six ones, so 26
    // coins pay 46. A rest of 3 gives four ones, 9 gives twelve and 1 gives none.
    struct Case {
        int count;
        int coins;
        int paid;
    } cases[] = {{25, 26, 46}, {10, 20, 20}, {3, 4, 4}, {9, 12, 12}, {1, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        arrived.clear();
        gc->EnemyFallCoin(c.count, {3, 0, 3}, Collect());
        // Long enough to drop the largest burst, 26 coins, yet too short for one to reach the
        // hero, so the pool still counts them all.
        Seconds(0.5f);  // one coin a frame
        EXPECT_EQ(game::PoolManager::ins->poolCoin->SpawnedCount(), c.coins);
        EXPECT_TRUE(RunUntil([&] { return static_cast<int>(arrived.size()) == c.coins; }, 5.0f));
        // The last callback may run before its coin is handed back, so one more frame passes
        // before the pool is counted.
        Frames(1);
        EXPECT_EQ(Sum(), c.paid);
        EXPECT_EQ(game::PoolManager::ins->poolCoin->SpawnedCount(), 0) << "arrived coins go back to the pool";
    }
}

TEST_F(CoinFlow, DroppedCoinsLandNearTheSpotAndRestBeforeTheyFly) {
    gc->EnemyFallCoin(10, {4, 0, 4}, Collect());
    Seconds(0.55f);
    std::vector<game::CoinFly*> coins;
    for (platform::Node* n : game::PoolManager::ins->poolCoin->Spawned()) coins.push_back(n->GetComponent<game::CoinFly>());
    ASSERT_EQ(coins.size(), 20u);
    // The first coins have landed by now; none flies yet.
    EXPECT_TRUE(coins.front()->canRotate);
    for (auto* coin : coins) EXPECT_FALSE(coin->canMove);
    Seconds(0.5f);
    EXPECT_TRUE(coins.front()->canMove);
    EXPECT_TRUE(arrived.empty());
}

TEST_F(CoinFlow, ABeatenMonstersCoinsFlyToTheHeroAndRaiseTheBalance) {
    game::BattleArea* area = MakeArea({0, 0, 12}, Table({1}, {1}, {5}));
    Species(1).haveOwned = Species(1).tamedMonster = true;
    SpawnPet(0, 0);
    game::EnemyMonster* m = SpawnWild(area, 1, 4, {2, 0, 2});
    const int before = gm->Coin();
    m->TakeDamage(100000);
    // Level index 4: 15 coins, paid as 20 × 1 + 6 × 1.
    EXPECT_TRUE(RunUntil([&] { return gm->Coin() == before + 26; }, 5.0f));
    Seconds(1.0f);
    EXPECT_EQ(gm->Coin(), before + 26);
}

TEST_F(CoinFlow, CoinsPerKillFollowLevelRarityStageAndTheCoinBonus) {
    // At level 4 the base is 15; rare and evolved together make it 45, and a rate of 1.5 gives
    // 67.5, which is cut to 67. At level 0, 3 × 1.5 = 4.5 becomes 4.
    struct Case {
        float rate;
        bool rare, evolve;
        int level;
        int coins;
    } cases[] = {
        {1.0f, false, false, 4, 15}, {1.0f, true, true, 4, 45}, {1.5f, true, true, 4, 67}, {1.0f, false, false, 0, 3},
        {1.5f, false, false, 0, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(game::EnemyMonster::CoinFall(c.rate, c.rare, c.evolve, c.level), c.coins);
}

TEST_F(CoinFlow, TheHerosCoinsStreamIntoAGateAndAreBookedAsTheyLeave) {
    // `coins` lists the values expected. For an empty gate a coin is worth a twentieth of the
    // price, at least 1, and the last one carries what is left: 45 gives twenty 2s and a 5. The
    // balance caps the total but not the size of a coin: 45 from 10 sends five 2s, and 100 from 42
    // sends eight 5s and a 2.
    struct Case {
        int required, balance;
        std::vector<int> coins;
    } cases[] = {
        {45, 1000, [] {
             std::vector<int> v(20, 2);
             v.push_back(5);
             return v;
         }()},
        {7, 100, std::vector<int>(7, 1)},
        {45, 10, std::vector<int>(5, 2)},
        {100, 42, [] {
             std::vector<int> v(8, 5);
             v.push_back(2);
             return v;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.required) + " from " + std::to_string(c.balance));
        arrived.clear();
        opened = 0;
        gm->Coin(c.balance);
        game::PointCoint* point = MakeGate(c.required);
        Pay(point);
        // Half a second lets the sending finish while some coins are still in the air.
        Seconds(0.5f);
        const int sent = std::accumulate(c.coins.begin(), c.coins.end(), 0);
        EXPECT_FALSE(gc->IsRunning(gc->pFallCoin));
        EXPECT_EQ(gateData.coinCurrent, sent);
        EXPECT_EQ(gm->Coin(), c.balance - sent);
        EXPECT_LT(arrived.size(), c.coins.size()) << "booked before they land";
        EXPECT_TRUE(RunUntil([&] { return arrived.size() == c.coins.size(); }, 5.0f));
        std::vector<int> got = arrived;
        // Coins may land in another order than they left, so both lists are sorted first.
        std::sort(got.begin(), got.end());
        std::vector<int> want = c.coins;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
        EXPECT_EQ(opened, sent >= c.required ? 1 : 0);
        EXPECT_EQ(point->CoinNeed(), c.required - sent);
        EXPECT_EQ(point->Open(), sent >= c.required);
    }
}

TEST_F(CoinFlow, LeavingTheGateStopsTheStreamAndKeepsWhatWasBooked) {
    gm->Coin(1000);
    game::PointCoint* point = MakeGate(200);
    Pay(point);
    // Four frames start the stream without finishing it, so the booked amount lies strictly
    // between 0 and 200.
    Frames(4);
    gc->PlayerStopFallCoin();
    const int booked = gateData.coinCurrent;
    EXPECT_GT(booked, 0);
    EXPECT_LT(booked, 200);
    Seconds(1.0f);
    EXPECT_EQ(gateData.coinCurrent, booked);
    EXPECT_EQ(gm->Coin(), 1000 - booked);
    EXPECT_TRUE(RunUntil([&] { return Sum() == booked; }, 5.0f)) << "coins already flying still arrive";
    EXPECT_EQ(point->currentFill, booked);
    EXPECT_FALSE(point->Open());
}

TEST_F(CoinFlow, AFullMarkerOpensOnceAndTakesNoMore) {
    // 4 + 3 = 7 leaves the marker shut, 7 + 3 = 10 opens it, and the last 5 is dropped because it
    // is full.
    game::PointCoint* point = MakeGate(10, 4);
    EXPECT_EQ(point->CoinNeed(), 6);
    EXPECT_EQ(point->currentFill, 4);
    point->Fill(3, [this] { ++opened; });
    EXPECT_EQ(opened, 0);
    point->Fill(3, [this] { ++opened; });
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(point->Open());
    point->Fill(5, [this] { ++opened; });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(point->currentFill, 10);
}

TEST_F(CoinFlow, ANothingBalanceSendsNothing) {
    gm->Coin(0);
    game::PointCoint* point = MakeGate(30);
    Pay(point);
    Seconds(1.0f);
    // The empty pool shows that no worthless coin was sent, which the unchanged gate alone would
    // not tell.
    EXPECT_EQ(game::PoolManager::ins->poolCoin->SpawnedCount(), 0);
    EXPECT_EQ(gateData.coinCurrent, 0);
}

}  // namespace
}  // namespace battletest
