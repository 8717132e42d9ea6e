/*
 * Checks the order of work inside one game frame: trigger events must be out before LateUpdate,
 * and the walker's navigation move must fall between Update and LateUpdate. A Watcher on a trigger
 * area samples both stages while a hero is put into the area and an agent is sent off, and the
 * test compares the samples once the frame is over.
 */
#include "game/Game.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Notes, in Update and in LateUpdate, what the trigger and the walker look like.
struct Watcher : Behaviour {
    Node* walker = nullptr;
    bool entered = false;
    bool enteredBeforeLate = false;
    Vector3 walkerInUpdate;
    Vector3 walkerInLate;
    void OnTriggerEnter(Node&) override { entered = true; }
    void Update(float) override { walkerInUpdate = walker->Position(); }
    void LateUpdate(float) override {
        // Copied at this moment, since the flag alone, read after the frame, could not tell an
        // early enter from a late one.
        enteredBeforeLate = entered;
        walkerInLate = walker->Position();
    }
};

TEST(GameFrame, PhysicsAndTheCrowdRunBeforeLateUpdate) {
    game::GameOptions options;
    options.dataDir = std::string(TAMERLANDS_BINARY_DIR) + "/test-data/physics-nav-frame";
    options.buildGameScene = false;  // this test's own mesh and bodies, no map
    game::Game game(options);
    Scene& scene = game.GetScene();
    EXPECT_EQ(scene.GetFacility<Physics>(), &game.GetPhysics());
    EXPECT_EQ(scene.GetFacility<NavWorld>(), &game.GetNav());

    NavGeometry ground;
    ground.AddBoxTop({0, -0.5f, 0}, {10, 1, 10});
    ASSERT_TRUE(game.GetNav().Build(ground));
    Node* walker = scene.CreateNode("walker");
    auto& agent = walker->AddComponent<NavAgent>();
    agent.radius = 0.2f;

    Node* area = scene.CreateNode("area");
    Collider::AddSphere(*area, 1.0f, true);
    auto& watcher = area->AddComponent<Watcher>();
    watcher.walker = walker;

    Node* hero = scene.CreateNode("hero");
    hero->SetTag("Player");
    hero->SetPosition({5, 0, 0});
    hero->AddComponent<RigidBody>().useGravity = false;

    game.Frame(1.0f / 60.0f);
    ASSERT_TRUE(agent.SetDestination({3, 0, 3}));
    hero->SetPosition({0, 0, 0});
    game.Frame(1.0f / 60.0f);
    EXPECT_TRUE(watcher.enteredBeforeLate);
    // Two different samples within one frame mean the agent moved between them.
    EXPECT_GT(Vector3::Distance(watcher.walkerInLate, watcher.walkerInUpdate), 0.0f);
    EXPECT_EQ(watcher.walkerInLate, walker->Position());
}

}  // namespace
