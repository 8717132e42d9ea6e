#include "SceneTestSupport.h"

#include "platform/pool/Pool.h"
#include "platform/pool/Template.h"

#include <gtest/gtest.h>

#include <vector>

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

// Delayed take-backs each keep their own time however the others are set, moved
// or made from inside a take-back.
TEST(Pool, EachDelayedTakeBackComesAtItsOwnTime) {
    struct Case {
        const char* what;
        // Schedules take-backs of a and b at the start (game time 0).
        void (*schedule)(Pool& pool, Node* a, Node* b);
        float aBack, bBack;  // seconds after the start; < 0: still out at the end
    } cases[] = {
        {"two delays", [](Pool& p, Node* a, Node* b) { p.Despawn(a, 0.5f); p.Despawn(b, 1.0f); }, 0.5f, 1.0f},
        {"the later one first", [](Pool& p, Node* a, Node* b) { p.Despawn(b, 1.0f); p.Despawn(a, 0.5f); }, 0.5f, 1.0f},
        {"put off", [](Pool& p, Node* a, Node*) { p.Despawn(a, 0.2f); p.Despawn(a, 1.0f); }, 1.0f, -1},
        {"brought forward", [](Pool& p, Node* a, Node*) { p.Despawn(a, 1.0f); p.Despawn(a, 0.2f); }, 0.2f, -1},
        {"taken back at once, then handed out again",
         [](Pool& p, Node* a, Node*) {
             p.Despawn(a, 0.2f);
             p.Despawn(a);
             p.Spawn(CoinTemplate());
         },
         -1, -1},
    };
    constexpr float Step = 0.1f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        Pool& pool = scene.CreatePool("effect");
        Template coin = CoinTemplate();
        Node* a = pool.Spawn(coin);
        Node* b = pool.Spawn(coin);
        c.schedule(pool, a, b);
        for (int i = 1; i <= 15; ++i) {
            Frame(scene, Step);
            const float now = static_cast<float>(i) * Step;
            EXPECT_EQ(pool.IsSpawned(a), c.aBack < 0 || now < c.aBack - 1e-4f) << "at " << now;
            EXPECT_EQ(pool.IsSpawned(b), c.bBack < 0 || now < c.bBack - 1e-4f) << "at " << now;
        }
    }
}

// A copy whose take-back schedules the take-back of another copy, one the pool
// has already looked at in that frame.
struct SendsBackOnDisable : Behaviour {
    Pool* pool = nullptr;
    Node* other = nullptr;
    void OnDisable() override {
        if (pool != nullptr) pool->Despawn(other, 0.3f);
    }
};

TEST(Pool, ATakeBackScheduledByATakeBackComesInItsTime) {
    Scene scene;
    Pool& pool = scene.CreatePool("effect");
    Template coin = CoinTemplate();
    Node* first = pool.Spawn(coin);
    Node* second = pool.Spawn(coin);
    auto& sender = second->AddComponent<SendsBackOnDisable>();
    sender.pool = &pool;
    sender.other = first;
    pool.Despawn(second, 0.2f);
    Frame(scene, 0.2f);
    EXPECT_FALSE(pool.IsSpawned(second));
    sender.pool = nullptr;
    Frame(scene, 0.2f);
    EXPECT_TRUE(pool.IsSpawned(first)) << "0.3 s not yet up";
    Frame(scene, 0.15f);
    EXPECT_FALSE(pool.IsSpawned(first));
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

// Copies made ahead are the ones handed out first, in the order they were made,
// and each comes out as a copy built on the spot would: active, enabled once
// more, in place, under the asked parent, started on its first frame out.
TEST(Pool, PrewarmedCopiesAreHandedOutFirstAndComeOutAsFreshOnes) {
    struct Starts : Behaviour {
        int starts = 0;
        void Start() override { ++starts; }
    };
    int built = 0;
    Template coin("coin", [&built](Scene& scene, Node* parent) {
        ++built;
        Node* n = scene.CreateNode("coin", parent);
        n->AddComponent<Counter>();
        n->AddComponent<Starts>();
        return n;
    });
    Scene scene;
    Pool& pool = scene.CreatePool("effect");
    pool.Prewarm(coin, 3);
    pool.Prewarm(coin, 2);  // already held: nothing more is built
    EXPECT_EQ(built, 3);
    EXPECT_EQ(pool.InstanceCount(), 3);
    EXPECT_EQ(pool.SpawnedCount(), 0);
    Frame(scene, 0.1f);

    Node* parent = scene.CreateNode("Map1");
    std::vector<Node*> out;
    for (int i = 0; i < 3; ++i) {
        Node* n = pool.Spawn(coin, {float(i), 0, 0}, {}, parent);
        ASSERT_NE(n, nullptr);
        out.push_back(n);
    }
    EXPECT_EQ(built, 3) << "a pre-made copy was idle, yet one was built";
    EXPECT_LT(out[0]->Id(), out[1]->Id());
    EXPECT_LT(out[1]->Id(), out[2]->Id());
    for (int i = 0; i < 3; ++i) {
        Node* n = out[static_cast<size_t>(i)];
        EXPECT_TRUE(n->ActiveInHierarchy());
        EXPECT_EQ(n->Parent(), parent);
        EXPECT_EQ(n->Position(), (Vector3{float(i), 0, 0}));
        EXPECT_EQ(n->GetComponent<Starts>()->starts, 0) << "started while idle";
    }
    int enablesBefore = out[0]->GetComponent<Counter>()->enables;
    Frame(scene, 0.1f);
    for (Node* n : out) EXPECT_EQ(n->GetComponent<Starts>()->starts, 1);
    pool.Despawn(out[0]);
    EXPECT_EQ(pool.Spawn(coin), out[0]);
    EXPECT_EQ(out[0]->GetComponent<Counter>()->enables, enablesBefore + 1);

    pool.Spawn(coin);  // all three out: the fourth is built
    EXPECT_EQ(built, 4);
}

// A copy made ahead and since destroyed (with a map it was lent to) is made
// again by the next prewarm, not counted as held.
TEST(Pool, PrewarmRebuildsDestroyedCopies) {
    Scene scene;
    Pool& pool = scene.CreatePool("effect");
    Template coin = CoinTemplate();
    pool.Prewarm(coin, 2);
    Node* map = scene.CreateNode("Map1");
    Node* lent = pool.Spawn(coin, {}, {}, map);
    scene.Destroy(map);
    Frame(scene, 0.1f);
    EXPECT_FALSE(scene.IsAlive(lent->Id()));
    pool.Prewarm(coin, 2);
    EXPECT_EQ(pool.InstanceCount(), 2);
    EXPECT_EQ(pool.SpawnedCount(), 0);
}

}  // namespace
