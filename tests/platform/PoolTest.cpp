#include "SceneTestSupport.h"

#include "platform/pool/Pool.h"
#include "platform/pool/Template.h"

#include <gtest/gtest.h>

using namespace platform;
using testsupport::Frame;

namespace {

struct Counter : Behaviour {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

Template CoinTemplate() {
    return Template("coin", [](Scene& scene, Node* parent) {
        Node* n = scene.CreateNode("coin", parent);
        n->AddComponent<Counter>();
        return n;
    });
}

TEST(Pool, HandsOutTheSameObjectAgain) {
    Scene scene;
    Pool& pool = scene.CreatePool("poolCoin");
    Template coin = CoinTemplate();
    Node* first = pool.Spawn(coin, {1, 2, 3});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Position(), (Vector3{1, 2, 3}));
    pool.Despawn(first);
    EXPECT_FALSE(first->ActiveSelf());
    Node* again = pool.Spawn(coin, {4, 5, 6});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_EQ(again->Position(), (Vector3{4, 5, 6}));
    EXPECT_EQ(again->GetComponent<Counter>()->enables, 2);
    EXPECT_EQ(pool.InstanceCount(), 1);
}

TEST(Pool, DelayedAndBulkTakeBack) {
    Scene scene;
    Pool& pool = scene.CreatePool("effect");
    Template coin = CoinTemplate();
    Node* a = pool.Spawn(coin);
    Node* b = pool.Spawn(coin);
    EXPECT_NE(a, b);
    pool.Despawn(a, 0.5f);
    Frame(scene, 0.25f);
    EXPECT_TRUE(pool.IsSpawned(a));
    Frame(scene, 0.25f);
    EXPECT_FALSE(pool.IsSpawned(a));
    pool.DespawnAll();
    EXPECT_EQ(pool.SpawnedCount(), 0);
    EXPECT_EQ(pool.InstanceCount(), 2);
}

TEST(Pool, CopiesUnderADestroyedParentAreRebuilt) {
    Scene scene;
    Pool& pool = scene.CreatePool("poolMonsterEnemy");
    Template coin = CoinTemplate();
    Node* map = scene.CreateNode("Map1");
    Node* spawned = pool.Spawn(coin, {}, {}, map);
    uint64_t id = spawned->Id();
    pool.Despawn(spawned);  // back under the pool: survives the map
    scene.Destroy(map);
    Frame(scene, 0.1f);
    EXPECT_TRUE(scene.IsAlive(id));

    Node* second = pool.Spawn(coin, {}, {}, scene.CreateNode("Map2"));
    scene.Destroy(second->Parent());  // taken down with its map while out
    Frame(scene, 0.1f);
    Node* third = pool.Spawn(coin);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(scene.IsAlive(third->Id()));
}

}  // namespace
