#include "SceneTestSupport.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Writes every trigger event its node hears as "enter:<other tag>" / "exit:<other tag>".
struct TriggerLog : Behaviour {
    std::vector<std::string>* out;
    explicit TriggerLog(std::vector<std::string>* o) : out(o) {}
    void OnTriggerEnter(Node& other) override { out->push_back(GetNode().Name() + " enter:" + other.Tag()); }
    void OnTriggerExit(Node& other) override { out->push_back(GetNode().Name() + " exit:" + other.Tag()); }
};

// The physics lives longer than the scene, as in the game.
struct PhysicsWorld {
    Physics physics;
    Scene scene;
    std::vector<std::string> events;

    PhysicsWorld() { scene.SetFacility(&physics); }

    void Frame(float dt = 1.0f / 60.0f) {
        testsupport::Frame(scene, dt);
        physics.Step(scene.GetClock().DeltaTime());
    }

    Node* Hero(Vector3 at, bool gravity = false) {
        Node* hero = scene.CreateNode("hero");
        hero->SetTag("Player");
        hero->SetPosition(at);
        auto& body = hero->AddComponent<RigidBody>();
        body.useGravity = gravity;
        hero->AddComponent<TriggerLog>(&events);
        return hero;
    }

    Node* Area(Vector3 at, float radius) {
        Node* area = scene.CreateNode("area");
        area->SetTag("Area");
        area->SetPosition(at);
        Collider::AddSphere(*area, radius, true);
        area->AddComponent<TriggerLog>(&events);
        return area;
    }

    Node* Ground(Vector3 center, Vector3 size, const std::string& layer = "Ground") {
        Node* box = scene.CreateNode("box");
        box->SetLayer(layer);
        box->SetPosition(center);
        Collider::AddBox(*box, size, false);
        return box;
    }
};

using Events = std::vector<std::string>;

TEST(Physics, EnterAndLeaveAreReportedOnceToBothSidesWithTheOtherTag) {
    PhysicsWorld w;
    Node* area = w.Area({0, 0, 0}, 2.0f);
    Node* hero = w.Hero({5, 0, 0});
    w.Frame();
    EXPECT_TRUE(w.events.empty());

    hero->SetPosition({1, 0, 0});
    w.Frame();
    w.Frame();
    hero->SetPosition({0.5f, 0, 0});  // still inside: nothing new
    w.Frame();
    EXPECT_EQ(w.events, (Events{"area enter:Player", "hero enter:Area"}));

    w.events.clear();
    hero->SetPosition({3, 0, 0});
    w.Frame();
    w.Frame();
    EXPECT_EQ(w.events, (Events{"area exit:Player", "hero exit:Area"}));
    EXPECT_FALSE(w.physics.IsOverlapping(hero->GetComponent<RigidBody>(), area->GetComponent<Collider>()));
}

TEST(Physics, ActivationInsideAVolumeEntersAndDeactivationLeaves) {
    PhysicsWorld w;
    Node* area = w.Area({0, 0, 0}, 2.0f);
    Node* hero = w.Hero({0, 0, 0});
    hero->SetActive(false);
    w.Frame();
    EXPECT_TRUE(w.events.empty());

    // The hero appears inside (a teleport arrival).
    hero->SetActive(true);
    w.Frame();
    EXPECT_EQ(w.events, (Events{"area enter:Player", "hero enter:Area"}));

    // The hero vanishes: the area hears him leave, once.
    w.events.clear();
    hero->SetActive(false);
    w.Frame();
    w.Frame();
    EXPECT_EQ(w.events, (Events{"area exit:Player", "hero exit:Area"}));

    // The volume itself turning off and on again while he stands in it.
    hero->SetActive(true);
    w.Frame();
    w.events.clear();
    area->SetActive(false);
    w.Frame();
    EXPECT_EQ(w.events, (Events{"area exit:Player", "hero exit:Area"}));
    w.events.clear();
    area->SetActive(true);
    w.Frame();
    EXPECT_EQ(w.events, (Events{"area enter:Player", "hero enter:Area"}));

    // Disabling just the collider component ends the overlap as well.
    w.events.clear();
    area->GetComponent<Collider>()->SetEnabled(false);
    w.Frame();
    EXPECT_EQ(w.events, (Events{"area exit:Player", "hero exit:Area"}));
}

TEST(Physics, DestroyingEitherSideReportsTheExitWhileTheNodeStillExists) {
    PhysicsWorld w;
    Node* area = w.Area({0, 0, 0}, 2.0f);
    Node* hero = w.Hero({0, 0, 0});
    w.Frame();
    w.events.clear();

    w.scene.Destroy(hero);
    w.Frame();  // freed at the end of this frame, after its exit went out
    EXPECT_EQ(w.events, (Events{"area exit:Player"}));
    w.Frame();
    EXPECT_EQ(w.events.size(), 1u);

    Node* hero2 = w.Hero({0, 0, 0});
    w.Frame();
    w.events.clear();
    w.scene.DestroyImmediate(area);
    EXPECT_EQ(w.events, (Events{"hero exit:Area"}));
    w.Frame();
    EXPECT_EQ(w.events.size(), 1u);
    (void)hero2;
}

TEST(Physics, WithoutAPhysicsFacilityCollidersAndBodiesDoNothing) {
    Scene scene;
    Node* n = scene.CreateNode("n");
    auto& c = Collider::AddBox(*n, {1, 1, 1}, true);
    auto& b = n->AddComponent<RigidBody>();
    EXPECT_FALSE(c.IsRegistered());
    EXPECT_FALSE(b.IsRegistered());
    n->SetActive(false);
    scene.Destroy(n);
    testsupport::Frame(scene, 0.1f);
}

TEST(Physics, ShapesOverlapByTheirWorldPlacement) {
    struct Case {
        const char* name;
        Collider::Shape bodyShape;  // or a point when sizeless
        bool bodyHasShape;
        Vector3 bodyAt;
        Vector3 boxRotation;  // the trigger box's Euler angles
        Vector3 triggerScale;
        bool inside;
    };
    // The trigger is a 4 x 2 x 1 box at the origin (or its rotated/scaled copy).
    const Case cases[] = {
        {"point inside", Collider::Shape::Sphere, false, {1.9f, 0, 0}, {}, {1, 1, 1}, true},
        {"point outside along x", Collider::Shape::Sphere, false, {2.1f, 0, 0}, {}, {1, 1, 1}, false},
        {"point inside once the box is turned", Collider::Shape::Sphere, false, {0, 0, 1.9f}, {0, 90, 0}, {1, 1, 1}, true},
        {"point outside once the box is turned", Collider::Shape::Sphere, false, {1.9f, 0, 0}, {0, 90, 0}, {1, 1, 1}, false},
        {"point inside a scaled box", Collider::Shape::Sphere, false, {3.9f, 0, 0}, {}, {2, 1, 1}, true},
        {"sphere touching a face", Collider::Shape::Sphere, true, {2.4f, 0, 0}, {}, {1, 1, 1}, true},
        {"sphere off a corner", Collider::Shape::Sphere, true, {2.4f, 0, 0.9f}, {}, {1, 1, 1}, false},
        {"box overlapping a box", Collider::Shape::Box, true, {2.4f, 0, 0}, {}, {1, 1, 1}, true},
        {"box beside a turned box", Collider::Shape::Box, true, {2.4f, 0, 0}, {0, 90, 0}, {1, 1, 1}, false},
        {"box along the long side of a box turned 45 degrees", Collider::Shape::Box, true, {1.5f, 0, -1.5f}, {0, 45, 0}, {1, 1, 1}, true},
        {"box off the thin side of a box turned 45 degrees", Collider::Shape::Box, true, {1.9f, 0, 1.9f}, {0, 45, 0}, {1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld w;
        Node* trigger = w.scene.CreateNode("trigger");
        trigger->SetRotation(Quaternion::Euler(c.boxRotation));
        trigger->SetLocalScale(c.triggerScale);
        Collider::AddBox(*trigger, {4, 2, 1}, true);
        trigger->AddComponent<TriggerLog>(&w.events);
        Node* hero = w.Hero(c.bodyAt);
        if (c.bodyHasShape) {
            if (c.bodyShape == Collider::Shape::Sphere) {
                Collider::AddSphere(*hero, 0.5f, false);
            } else {
                Collider::AddBox(*hero, {1, 1, 1}, false);
            }
        }
        w.Frame();
        EXPECT_EQ(!w.events.empty(), c.inside);
    }
}

// A volume is where it stands this step, however it got there: carried by a
// parent, by a grandparent, or by a new offset on the collider itself.
TEST(Physics, AVolumeMovedByItsParentsOrItsOffsetIsWhereItNowStands) {
    PhysicsWorld w;
    w.Hero({10, 0, 0});
    Node* grandparent = w.scene.CreateNode("grandparent");
    Node* parent = w.scene.CreateNode("parent", grandparent);
    Node* area = w.scene.CreateNode("area", parent);
    Collider& volume = Collider::AddSphere(*area, 1.0f, true);
    area->AddComponent<TriggerLog>(&w.events);
    w.Frame();
    ASSERT_TRUE(w.events.empty());

    struct Step {
        const char* what;
        std::function<void()> move;
        const char* heard;  // "" for nothing
    };
    const Step steps[] = {
        {"the parent carries it over the hero", [&] { parent->SetLocalPosition({10, 0, 0}); }, "area enter:Player"},
        {"standing still", [] {}, ""},
        {"the grandparent carries it away", [&] { grandparent->SetLocalPosition({0, 0, 5}); }, "area exit:Player"},
        {"its offset brings it back", [&] { volume.center = {0, 0, -5}; }, "area enter:Player"},
        {"the parent turns it away about the grandparent", [&] { grandparent->SetRotation(Quaternion::Euler(0, 90, 0)); },
         "area exit:Player"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        w.events.clear();
        step.move();
        w.Frame();
        EXPECT_EQ(w.events.empty() ? std::string() : w.events.front(), step.heard);
    }
}

TEST(Physics, TriggersOnTheBodysOwnNodeAndSolidCollidersReportNothing) {
    PhysicsWorld w;
    Node* hero = w.Hero({0, 0, 0});
    Collider::AddSphere(*hero, 1.0f, true);
    Node* wall = w.scene.CreateNode("wall");
    Collider::AddBox(*wall, {4, 4, 4}, false);
    wall->AddComponent<TriggerLog>(&w.events);
    w.Frame();
    EXPECT_TRUE(w.events.empty());
}

TEST(Physics, RaycastHitsTheNearestSolidColliderOfTheLayer) {
    PhysicsWorld w;
    w.Ground({0, -0.5f, 0}, {10, 1, 10});               // top at 0
    Node* upper = w.Ground({0, 1.5f, 0}, {2, 1, 2});    // top at 2, above the first
    w.Ground({20, -0.5f, 0}, {10, 1, 10}, "Default");  // another layer
    Node* trigger = w.scene.CreateNode("trigger");
    trigger->SetLayer("Ground");
    trigger->SetPosition({-3, 0, 0});
    Collider::AddBox(*trigger, {2, 2, 2}, true);  // triggers are not ground
    w.Frame();

    struct Case {
        const char* name;
        Vector3 origin;
        float length;
        bool hits;
        float pointY;
        const Node* collider;
    };
    const Case cases[] = {
        {"on the low box", {3, 0.5f, 0}, 1.0f, true, 0.0f, nullptr},
        {"nearest of two stacked boxes", {0, 3.0f, 0}, 5.0f, true, 2.0f, upper},
        {"too short to reach", {3, 2.0f, 0}, 1.0f, false, 0, nullptr},
        {"over a gap between boxes", {10.2f, 0.5f, 0}, 1.0f, false, 0, nullptr},
        {"over a box of another layer", {20, 0.5f, 0}, 1.0f, false, 0, nullptr},
        {"through a trigger", {-3, 0.5f, 4.5f}, 1.0f, true, 0.0f, nullptr},
        {"starting exactly on the top", {3, 0.0f, 0}, 1.0f, true, 0.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        bool hits = w.physics.Raycast(c.origin, Vector3::Down(), c.length, "Ground", hit);
        EXPECT_EQ(hits, c.hits);
        if (hits && c.hits) {
            EXPECT_NEAR(hit.point.y, c.pointY, 1e-4f);
            EXPECT_NEAR(hit.distance, c.origin.y - c.pointY, 1e-4f);
            if (c.collider) {
                EXPECT_EQ(&hit.collider->GetNode(), c.collider);
            }
        }
    }
    RaycastHit hit;
    EXPECT_FALSE(w.physics.Raycast({3, 0.5f, 0}, Vector3::Zero(), 1.0f, "Ground", hit));
}

// What a ray test keeps between calls (the box's world shape, the layer as a
// number) follows every change made after the last one.
TEST(Physics, RaycastSeesChangesMadeSinceTheLastRay) {
    PhysicsWorld w;
    Node* pivot = w.scene.CreateNode("pivot");
    // A long thin plank along x, its top at 0, under the ray at x = 3.
    Node* plank = w.Ground({0, -0.5f, 0}, {8, 1, 1}, "Default");
    plank->SetParent(pivot);
    Collider* box = plank->GetComponent<Collider>();
    w.Frame();

    struct Step {
        const char* what;
        std::function<void()> change;
        const char* layer;
        bool hits;
    };
    const Step steps[] = {
        {"on another layer", [] {}, "Ground", false},
        {"moved onto the layer", [&] { plank->SetLayer("Ground"); }, "Ground", true},
        {"the old layer no longer has it", [] {}, "Default", false},
        {"turned by its parent away from under the ray",
         [&] { pivot->SetRotation(Quaternion::Euler(0, 90, 0)); }, "Ground", false},
        {"made wide enough to be under it again", [&] { box->size = {8, 1, 8}; }, "Ground", true},
        {"shrunk through its parent's scale", [&] { pivot->SetLocalScale({0.25f, 1, 0.25f}); }, "Ground", false},
        {"moved back off the layer", [&] {
             pivot->SetLocalScale({1, 1, 1});
             plank->SetLayer("Default");
         }, "Ground", false},
        {"a layer no node ever had", [] {}, "NeverNamed", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        RaycastHit hit;
        EXPECT_EQ(w.physics.Raycast({3, 0.5f, 0}, Vector3::Down(), 1.0f, step.layer, hit), step.hits);
        if (step.hits) {
            EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
        }
    }
}

// The ground layer can be changed after bodies and the ground are in place.
TEST(Physics, ABodyRestsOnTheGroundLayerSetLast) {
    PhysicsWorld w;
    w.Ground({0, -0.5f, 0}, {10, 1, 10}, "Deck");
    Node* hero = w.Hero({0, 0.2f, 0}, true);
    for (int i = 0; i < 30; ++i) w.Frame();
    EXPECT_LT(hero->Position().y, -0.5f);  // "Deck" is not ground: he falls through

    hero->SetPosition({0, 0.2f, 0});
    hero->GetComponent<RigidBody>()->velocity = {};
    w.physics.SetGroundLayer("Deck");
    for (int i = 0; i < 30; ++i) w.Frame();
    EXPECT_NEAR(hero->Position().y, 0.0f, 1e-4f);
    EXPECT_EQ(w.physics.GroundLayer(), "Deck");
}

TEST(Physics, ABodyRestsOnGroundAndFallsWhenItGoes) {
    PhysicsWorld w;
    Node* land = w.Ground({0, -0.5f, 0}, {10, 1, 10});
    Node* hero = w.Hero({0, 1.0f, 0}, true);
    auto* body = hero->GetComponent<RigidBody>();

    for (int i = 0; i < 60; ++i) w.Frame();
    EXPECT_NEAR(hero->Position().y, 0.0f, 1e-4f);
    EXPECT_TRUE(body->IsGrounded());
    EXPECT_FLOAT_EQ(body->velocity.y, 0.0f);

    // Walking along (the game moves the node itself) keeps him on the top.
    hero->SetPosition({3, 0, 2});
    for (int i = 0; i < 30; ++i) w.Frame();
    EXPECT_NEAR(hero->Position().y, 0.0f, 1e-4f);

    // Gravity off: nothing pulls him, even with the ground gone.
    land->SetActive(false);
    body->useGravity = false;
    for (int i = 0; i < 30; ++i) w.Frame();
    EXPECT_NEAR(hero->Position().y, 0.0f, 1e-4f);

    body->useGravity = true;
    for (int i = 0; i < 30; ++i) w.Frame();
    EXPECT_LT(hero->Position().y, -1.0f);
    EXPECT_FALSE(body->IsGrounded());
    EXPECT_LT(body->velocity.y, -4.0f);

    // A fast fall still lands on a thin top instead of passing through it.
    w.Ground({3, -20.05f, 2}, {4, 0.1f, 4});
    for (int i = 0; i < 240; ++i) w.Frame();
    EXPECT_NEAR(hero->Position().y, -20.0f, 1e-3f);
    EXPECT_TRUE(body->IsGrounded());
}

// Walls hold a body off by its radius across the ground, whichever way they are
// turned, up to the ends of a long wall: the far end of a long box is far from
// its centre, and a shortcut that judged by the centre would let the body in.
TEST(Physics, WallsPushABodyOutToItsRadiusAlongTheirWholeLength) {
    struct Case {
        const char* name;
        float wallYaw;
        Vector3 bodyAt;
        Vector3 expected;
    };
    // The wall is 20 x 2 x 1 about the origin; the body's sphere has radius 0.5.
    const float diagonal = 0.5f / std::sqrt(2.0f);
    const Case cases[] = {
        {"against the long face", 0, {3, 0, 0.8f}, {3, 0, 1.0f}},
        {"at the far end", 0, {9.8f, 0, -0.7f}, {9.8f, 0, -1.0f}},
        {"past the end, clear of it", 0, {10.6f, 0, 0}, {10.6f, 0, 0}},
        {"off the corner, out from it", 0, {10.3f, 0, 0.8f}, {10.0f + diagonal, 0, 0.5f + diagonal}},
        {"the far end of the wall turned 90 degrees", 90, {0.7f, 0, 9.8f}, {1.0f, 0, 9.8f}},
        {"above the wall", 0, {3, 2.0f, 0.8f}, {3, 2.0f, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld w;
        Node* wall = w.Ground({0, 0, 0}, {20, 2, 1}, "Wall");
        wall->SetRotation(Quaternion::Euler(0, c.wallYaw, 0));
        Node* hero = w.Hero(c.bodyAt);
        Collider::AddSphere(*hero, 0.5f, false);
        w.Frame();
        EXPECT_NEAR(hero->Position().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(hero->Position().y, c.expected.y, 1e-4f);
        EXPECT_NEAR(hero->Position().z, c.expected.z, 1e-4f);
    }
}

// A ray finds the far tip of a long, turned box and a scaled sphere's edge.
TEST(Physics, RaycastReachesTheFarPartsOfLongAndScaledShapes) {
    PhysicsWorld w;
    Node* beam = w.Ground({0, -0.5f, 0}, {20, 1, 1});  // top at 0
    beam->SetRotation(Quaternion::Euler(0, 45, 0));
    Node* ball = w.scene.CreateNode("ball");
    ball->SetLayer("Ground");
    ball->SetPosition({30, 0, 0});
    ball->SetLocalScale({3, 3, 3});
    Collider::AddSphere(*ball, 1.0f, false);  // radius 3 in the world
    w.Frame();
    const float tip = 9.8f / std::sqrt(2.0f);
    RaycastHit hit;
    EXPECT_TRUE(w.physics.Raycast({tip, 1, -tip}, Vector3::Down(), 2.0f, "Ground", hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_FALSE(w.physics.Raycast({tip + 1.0f, 1, -tip - 1.0f}, Vector3::Down(), 2.0f, "Ground", hit));
    EXPECT_TRUE(w.physics.Raycast({32.9f, 5, 0}, Vector3::Down(), 10.0f, "Ground", hit));
    EXPECT_FALSE(w.physics.Raycast({33.1f, 5, 0}, Vector3::Down(), 10.0f, "Ground", hit));
}

TEST(Physics, VelocityMovesABodyAndKinematicBodiesStayPut) {
    PhysicsWorld w;
    Node* hero = w.Hero({0, 0, 0});
    hero->GetComponent<RigidBody>()->velocity = {2, 0, 0};
    Node* other = w.Hero({0, 0, 5});
    auto* kinematic = other->GetComponent<RigidBody>();
    kinematic->isKinematic = true;
    kinematic->useGravity = true;
    kinematic->velocity = {2, 0, 0};
    for (int i = 0; i < 30; ++i) w.Frame();
    EXPECT_NEAR(hero->Position().x, 1.0f, 1e-3f);
    EXPECT_EQ(other->Position(), (Vector3{0, 0, 5}));
}

TEST(Physics, ACallbackThatRemovesTheOtherSideCancelsItsPendingEnter) {
    // The first area switches the second off when the hero walks in; the second
    // must not then report an enter for a hero it can no longer hold.
    struct SwitchOff : Behaviour {
        Node* victim;
        explicit SwitchOff(Node* v) : victim(v) {}
        void OnTriggerEnter(Node&) override { victim->SetActive(false); }
    };
    PhysicsWorld w;
    Node* first = w.Area({0, 0, 0}, 2.0f);
    Node* second = w.Area({0, 0, 0}, 2.0f);
    second->SetName("second");
    first->AddComponent<SwitchOff>(second);
    w.Hero({0, 0, 0});
    w.Frame();
    w.Frame();
    EXPECT_EQ(w.events, (Events{"area enter:Player", "hero enter:Area"}));
}

}  // namespace
