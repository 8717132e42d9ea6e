/*
 * Drives the physics through small scenes and checks trigger events, overlaps between shapes,
 * rays, resting on ground, pushing out of walls and movement by velocity. Most tests build a
 * PhysicsWorld, change its nodes or components directly and call its Frame, which runs the scene
 * and then the physics step. Events from the logged nodes gather in one list per world, so their
 * order is checked along with their content. The longest test steps two equal worlds side by side,
 * one of them made to drop its kept results before each step, and demands identical answers.
 */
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
    // Hero and Area hand every log the same list, so it also shows which side of an overlap was
    // told first.
    std::vector<std::string>* out;
    explicit TriggerLog(std::vector<std::string>* o) : out(o) {}
    void OnTriggerEnter(Node& other) override { out->push_back(GetNode().Name() + " enter:" + other.Tag()); }
    void OnTriggerExit(Node& other) override { out->push_back(GetNode().Name() + " exit:" + other.Tag()); }
};

// The physics lives longer than the scene, as in the game.
struct PhysicsWorld {
    // Members are destroyed in reverse order of declaration, so the scene and its components go
    // while the physics they are registered with still exists. Swapping this line with the next
    // would leave them a dead facility.
    Physics physics;
    Scene scene;
    std::vector<std::string> events;

    PhysicsWorld() { scene.SetFacility(&physics); }

    // The scene runs first, so the step sees what this frame's scene work did. The step takes its
    // time from the scene's clock rather than from dt, so both work with the same delta.
    void Frame(float dt = 1.0f / 60.0f) {
        testsupport::Frame(scene, dt);
        physics.Step(scene.GetClock().DeltaTime());
    }

    // The hero has a body but no collider, which makes him a single point in overlap tests; a test
    // that needs an extent adds a collider itself. Gravity is off by default, so he stays where he
    // is put.
    Node* Hero(Vector3 at, bool gravity = false) {
        Node* hero = scene.CreateNode("hero");
        hero->SetTag("Player");
        hero->SetPosition(at);
        auto& body = hero->AddComponent<RigidBody>();
        body.useGravity = gravity;
        hero->AddComponent<TriggerLog>(&events);
        return hero;
    }

    // A trigger sphere with its own log. The tag is what the hero's log writes down for it, hence
    // "hero enter:Area" in the expected lists.
    Node* Area(Vector3 at, float radius) {
        Node* area = scene.CreateNode("area");
        area->SetTag("Area");
        area->SetPosition(at);
        Collider::AddSphere(*area, radius, true);
        area->AddComponent<TriggerLog>(&events);
        return area;
    }

    // A solid box on any layer, used for walls as well as ground. The position is the centre, so
    // the top lies half the height above it: a centre at -0.5 with a height of 1 puts the top at
    // 0.
    Node* Ground(Vector3 center, Vector3 size, const std::string& layer = "Ground") {
        Node* box = scene.CreateNode("box");
        box->SetLayer(layer);
        box->SetPosition(center);
        Collider::AddBox(*box, size, false);
        return box;
    }
};

using Events = std::vector<std::string>;

// The hero starts 5 away from a sphere of radius 2, goes in to 1 and then out to 3. Each crossing
// is followed by more than one frame, so an event repeated while nothing changes would show up as
// an extra entry.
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
    // The events say what was reported; this asks the physics for the state it holds, which must
    // agree that the overlap is over.
    EXPECT_FALSE(w.physics.IsOverlapping(hero->GetComponent<RigidBody>(), area->GetComponent<Collider>()));
}

TEST(Physics, ActivationInsideAVolumeEntersAndDeactivationLeaves) {
    PhysicsWorld w;
    Node* area = w.Area({0, 0, 0}, 2.0f);
    Node* hero = w.Hero({0, 0, 0});
    // Switched off before the first step, so he stands at the centre of the volume without ever
    // having entered it.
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
    // A second frame, to catch an exit that is reported again while he stays inactive.
    w.Frame();
    EXPECT_EQ(w.events, (Events{"area exit:Player", "hero exit:Area"}));

    // The volume itself turning off and on again while he stands in it.
    hero->SetActive(true);
    w.Frame();
    // Drops the enter events of his return, which the previous part has already covered.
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
    // The node stays active here, so the exit must come from the state of the component and not
    // from that of its node.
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
    // Only the surviving side hears of it: the destroyed hero's own log gets no exit, unlike when
    // he is merely deactivated.
    EXPECT_EQ(w.events, (Events{"area exit:Player"}));
    w.Frame();
    EXPECT_EQ(w.events.size(), 1u);

    Node* hero2 = w.Hero({0, 0, 0});
    w.Frame();
    w.events.clear();
    // Here the exit goes out during the call itself, as the next line checks before another frame
    // is run. The frame after that must not report it a second time.
    w.scene.DestroyImmediate(area);
    EXPECT_EQ(w.events, (Events{"hero exit:Area"}));
    w.Frame();
    EXPECT_EQ(w.events.size(), 1u);
    (void)hero2;
}

// A scene with no physics set is allowed: components stay unregistered. Switching off, destroying
// and running a frame then go through the paths where a registered component would have to be
// taken out, and the test passes if they cope without one.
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

// The unscaled trigger has half extents 2, 1 and 0.5. The sphere off a corner is 0.4 past it in
// both x and z, so 0.57 from it and beyond its radius of 0.5, although its bounding box overlaps.
// The last case needs the turned axes too: along the thin side the centres are 2.69 apart while
// the boxes reach only 0.5 + 0.71 = 1.21, yet their axis-aligned bounds overlap in x and z.
TEST(Physics, ShapesOverlapByTheirWorldPlacement) {
    struct Case {
        const char* name;
        // Ignored when bodyHasShape is false; the point cases fill it in only because the table
        // needs a value.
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
        // The body's collider is solid, so an event can come only from the trigger box. Without a
        // collider the body is tested as the point at its node's position.
        if (c.bodyHasShape) {
            if (c.bodyShape == Collider::Shape::Sphere) {
                Collider::AddSphere(*hero, 0.5f, false);
            } else {
                Collider::AddBox(*hero, {1, 1, 1}, false);
            }
        }
        w.Frame();
        // Any event counts as an overlap. One frame is enough, because a body that starts inside a
        // volume enters it on the first step.
        EXPECT_EQ(!w.events.empty(), c.inside);
    }
}

// A volume is where it stands this step, however it got there: carried by a
// parent, by a grandparent, or by a new offset on the collider itself.
TEST(Physics, AVolumeMovedByItsParentsOrItsOffsetIsWhereItNowStands) {
    PhysicsWorld w;
    // The volume's radius is 1 and it starts 10 away, so nothing is heard until a step brings it
    // here.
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
    // Every step builds on the placement left by the ones before, so the order matters. The volume
    // goes from the origin to (10, 0, 0), then to (10, 0, 5), and its offset of -5 along z brings
    // it back to (10, 0, 0). Turning the grandparent by 90 degrees about its own position at z = 5
    // then swings it to (-5, 0, -5).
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
        // The volume's side is told before the hero's, so the front entry is the area's. The check
        // for an empty list is needed because front() on an empty vector is undefined.
        EXPECT_EQ(w.events.empty() ? std::string() : w.events.front(), step.heard);
    }
}

// The hero is the centre of both colliders, so both overlap his body. The first must be ignored
// because it shares his node, the second because it is solid; the wall carries a log so that an
// event on its side would be seen too.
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
    // This box ends at x = 5 and the one on the other layer begins at x = 15, which leaves the ray
    // at 10.2 with nothing below it.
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
        // Null means the case does not check which collider was hit, only the height.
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
        // The hit is read only when one was both found and expected; otherwise the mismatch is
        // already reported and the fields would mean nothing.
        if (hits && c.hits) {
            EXPECT_NEAR(hit.point.y, c.pointY, 1e-4f);
            // The rays point straight down, so the distance is the drop in height. From a height
            // of 3 onto the top at 2 it is 1; for the ray that starts on the surface it is 0,
            // which still counts as a hit.
            EXPECT_NEAR(hit.distance, c.origin.y - c.pointY, 1e-4f);
            if (c.collider) {
                EXPECT_EQ(&hit.collider->GetNode(), c.collider);
            }
        }
    }
    RaycastHit hit;
    // A direction of no length leads nowhere, so the answer must be a miss even directly above the
    // ground.
    EXPECT_FALSE(w.physics.Raycast({3, 0.5f, 0}, Vector3::Zero(), 1.0f, "Ground", hit));
}

// What a ray test keeps between calls (the box's world shape, the layer as a
// number) follows every change made after the last one.
TEST(Physics, RaycastSeesChangesMadeSinceTheLastRay) {
    PhysicsWorld w;
    Node* pivot = w.scene.CreateNode("pivot");
    // A long thin plank along x, its top at 0, under the ray at x = 3.
    Node* plank = w.Ground({0, -0.5f, 0}, {8, 1, 1}, "Default");
    // The pivot is at the origin with no turn or scale, so the plank's place in the world is the
    // same after this. From here on the pivot's changes reach the plank only through the parent
    // link.
    plank->SetParent(pivot);
    Collider* box = plank->GetComponent<Collider>();
    // The one physics step of this test. The loop below runs none, so each ray has to notice the
    // change before it by itself.
    w.Frame();

    struct Step {
        const char* what;
        std::function<void()> change;
        const char* layer;
        bool hits;
    };
    // The ray stays at x = 3. The plank covers x from -4 to 4, but only -0.5 to 0.5 once turned; a
    // size of 8 by 8 covers the ray again, and a scale of 0.25 cuts that to -1 to 1. Before the
    // plank leaves the layer its scale is restored, so the miss that follows is due to the layer
    // alone.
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
    // Thirty frames are half a second, enough to fall clear through the box, whose underside is at
    // -1 and whose top is at 0.
    for (int i = 0; i < 30; ++i) w.Frame();
    EXPECT_LT(hero->Position().y, -0.5f);  // "Deck" is not ground: he falls through

    hero->SetPosition({0, 0.2f, 0});
    // The fall has left him with downward speed. It is cleared so that the second run starts like
    // the first and differs only in the ground layer.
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

    // One second, in which he must drop one unit and come to rest. The checks below ask for the
    // landing to put him on the top and to clear his vertical speed, not just to stop his
    // position.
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
    // The flag must go back to false once nothing holds him, and the speed must build up from
    // frame to frame.
    EXPECT_FALSE(body->IsGrounded());
    EXPECT_LT(body->velocity.y, -4.0f);

    // A fast fall still lands on a thin top instead of passing through it.
    w.Ground({3, -20.05f, 2}, {4, 0.1f, 4});
    // The top is at -20 and the box only 0.1 thick. With a pull of 9.8, a fall of about twenty
    // units ends near 20 units a second, which is 0.33 per step and over three times the
    // thickness. The landing has to be found along the path of the step, since testing only its
    // end could miss the box.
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
    // The wall's half thickness of 0.5 and the radius of 0.5 keep the body's centre 1.0 from the
    // long face, so 0.8 becomes 1.0. Off the corner at (10, 0.5) the body is 0.3 away in x and z,
    // 0.42 in all, and is pushed out along that diagonal to 0.5, which is 0.354 each way. Past the
    // end it is 0.6 clear. Above the wall, whose top is at 1, the sphere's lowest point is at 1.5,
    // so it must not be pushed.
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
        // The test relies on "Wall" being the wall layer without setting it.
        Node* wall = w.Ground({0, 0, 0}, {20, 2, 1}, "Wall");
        wall->SetRotation(Quaternion::Euler(0, c.wallYaw, 0));
        Node* hero = w.Hero(c.bodyAt);
        Collider::AddSphere(*hero, 0.5f, false);
        // A single step has to put the body fully outside; a push spread over several frames would
        // fail here.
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
    // The point is 9.8 along a beam that reaches 10 from its centre. At 45 degrees that gives 6.93
    // in x and -6.93 in z. Adding 1 to both, as the second ray does, goes 1.41 further out to
    // 11.2, past the end.
    const float tip = 9.8f / std::sqrt(2.0f);
    RaycastHit hit;
    EXPECT_TRUE(w.physics.Raycast({tip, 1, -tip}, Vector3::Down(), 2.0f, "Ground", hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_FALSE(w.physics.Raycast({tip + 1.0f, 1, -tip - 1.0f}, Vector3::Down(), 2.0f, "Ground", hit));
    // The ball's edge is at x = 33, so this ray grazes it 0.1 inside and the next one passes 0.1
    // outside. The length of 10 from a height of 5 reaches below the ball, so the miss is not for
    // want of length.
    EXPECT_TRUE(w.physics.Raycast({32.9f, 5, 0}, Vector3::Down(), 10.0f, "Ground", hit));
    EXPECT_FALSE(w.physics.Raycast({33.1f, 5, 0}, Vector3::Down(), 10.0f, "Ground", hit));
}

TEST(Physics, VelocityMovesABodyAndKinematicBodiesStayPut) {
    PhysicsWorld w;
    Node* hero = w.Hero({0, 0, 0});
    hero->GetComponent<RigidBody>()->velocity = {2, 0, 0};
    Node* other = w.Hero({0, 0, 5});
    auto* kinematic = other->GetComponent<RigidBody>();
    // Gravity and a velocity are both given as well, to show that neither moves a kinematic body.
    // The free hero covers 2 units a second for half a second, which is 1.
    kinematic->isKinematic = true;
    kinematic->useGravity = true;
    kinematic->velocity = {2, 0, 0};
    for (int i = 0; i < 30; ++i) w.Frame();
    EXPECT_NEAR(hero->Position().x, 1.0f, 1e-3f);
    EXPECT_EQ(other->Position(), (Vector3{0, 0, 5}));
}

// Two copies of one small world stepped through the same changes: `kept` as the
// game steps it, `fresh` made to work every step out in full (naming the ground
// layer anew drops all a physics kept). A body at rest is given what it was given
// the step before; each change below must wake it to exactly the fresh answer.
// Does what it is given when a body leaves its node's volume.
struct OnLeave : Behaviour {
    // Empty until WhenGateIsLeft fills it, so the callback checks it before calling; calling an
    // empty std::function throws.
    std::function<void()> action;
    void OnTriggerExit(Node&) override {
        if (action) action();
    }
};

// Keeps every node the steps touch as a member, so that one change can be applied alike to both
// copies. Props that a step brings in later start far from the hero and must not touch him before
// that.
struct RestWorld {
    PhysicsWorld w;
    Node* carrier;  // a body of its own, registered before the hero, with a wall and a trigger
    Node* hero;
    RigidBody* body;
    Node* ground;
    Node* wall;
    Node* area;
    Node* plank;  // a thin ground a little over the hero's feet
    Node* shell;  // a solid sphere of no layer of note
    Node* gate;   // a trigger whose leaving sets off what the step gives it
    Node* stand;  // no collider of its own; carries a ground two ahead of it
    Node* ledge;
    Node* yard;   // another parent, far off

    RestWorld() {
        // Created first so that its body is registered ahead of the hero's; moving this below the
        // hero would change what the steps with a driven carrier cover.
        carrier = w.scene.CreateNode("carrier");
        carrier->SetLayer("Wall");
        carrier->SetPosition({0, 1, 40});
        Collider::AddBox(*carrier, {4, 2, 1}, false);
        carrier->AddComponent<RigidBody>().useGravity = false;
        Node* carried = w.scene.CreateNode("carried", carrier);
        carried->SetTag("Carried");
        // The carrier's centre is 1 above the ground level, so this puts the trigger at the height
        // of the hero's feet, in line with his own sphere.
        carried->SetLocalPosition({0, -1, 0});
        Collider::AddSphere(*carried, 0.5f, true);

        // Starts 0.3 above the ground, so the first step of the table has a real fall to settle.
        hero = w.Hero({0, 0.3f, 0}, true);
        Collider::AddSphere(*hero, 0.5f, false);
        body = hero->GetComponent<RigidBody>();
        ground = w.Ground({0, -0.5f, 0}, {20, 1, 20});  // top at 0
        wall = w.Ground({3, 1, 0}, {1, 2, 6}, "Wall");
        area = w.Area({-4, 0, 0}, 1.0f);
        plank = w.Ground({50, 0, 0}, {2, 0.05f, 2});
        shell = w.scene.CreateNode("shell");
        shell->SetTag("Shell");
        shell->SetPosition({50, 0, 0});
        Collider::AddSphere(*shell, 2.0f, false);
        gate = w.scene.CreateNode("gate");
        gate->SetTag("Gate");
        gate->SetPosition({-50, 0, 0});
        Collider::AddSphere(*gate, 1.0f, true);
        gate->AddComponent<OnLeave>();
        stand = w.scene.CreateNode("stand");
        stand->SetPosition({0, 0, 80});
        ledge = w.scene.CreateNode("ledge", stand);
        ledge->SetLayer("Ground");
        ledge->SetLocalPosition({0, -0.5f, 2});  // top level with the stand
        Collider::AddBox(*ledge, {3, 1, 3}, false);
        yard = w.scene.CreateNode("yard");
        yard->SetPosition({0, 0, -80});
    }

    // The action is handed the world it was set on, so the same lambda changes its own copy in
    // both. It holds a pointer to this object, which must therefore stay where it is, and it
    // remains set until the next call replaces it.
    void WhenGateIsLeft(std::function<void(RestWorld&)> action) {
        gate->GetComponent<OnLeave>()->action = [this, action] { action(*this); };
    }

    void Drive(Vector3 velocity) { carrier->GetComponent<RigidBody>()->velocity = velocity; }
    // The carrier's near face 0.01 beyond the hero's reach, its trigger as far beyond touching.
    void CarrierJustShort() {
        // Read at the time of the call, because an earlier step changes the radius. With 0.8 the
        // carrier goes 1.31 away: 0.8 for the hero, 0.5 for half the box or for the trigger's
        // radius, and 0.01 of gap.
        const float reach = hero->GetComponent<Collider>()->radius;
        carrier->SetPosition(hero->Position() + Vector3{0, 1, reach + 0.51f});
    }
};

TEST(Physics, ABodyAtRestWakesToTheFreshAnswerForEveryChange) {
    RestWorld kept;
    RestWorld fresh;
    struct Step {
        const char* what;
        std::function<void(RestWorld&)> change;
        int frames;
        bool fromRest;  // the hero stood still over the last frame before the change
        bool wakes;     // the hero moves, changes speed or hears an event because of it
        float dt = 1.0f / 60.0f;
    };
    // The steps share one pair of worlds and each starts from what the last one left, so inserting
    // or moving one can change the expectations of those after it. Several steps that must not
    // wake the body place something just out of its reach or on a layer that does not count; the
    // step after then changes one thing, so the waking can be put down to that.
    const Step steps[] = {
        {"settling onto the ground", [](RestWorld&) {}, 90, false, true},
        {"a wall moved into it", [](RestWorld& r) { r.wall->SetPosition({0.8f, 1, 0}); }, 30, true, true},
        {"the wall turned about its centre", [](RestWorld& r) { r.wall->SetRotation(Quaternion::Euler(0, 30, 0)); },
         30, true, true},
        {"the wall made thicker", [](RestWorld& r) { r.wall->GetComponent<Collider>()->size = {2, 2, 6}; }, 30, true,
         true},
        {"its own collider grown", [](RestWorld& r) { r.hero->GetComponent<Collider>()->radius = 0.8f; }, 30, true,
         true},
        {"walls of another layer, the wall moved over it",
         [](RestWorld& r) {
             // The wall now overlaps the hero but is not on the wall layer, so he must stay put.
             // Naming the old layer again in the next step has to wake him although nothing has
             // moved.
             r.w.physics.SetWallLayer("Default");
             r.wall->SetPosition(r.hero->Position() + Vector3{0.5f, 1, 0});
         },
         30, true, false},
        {"walls back", [](RestWorld& r) { r.w.physics.SetWallLayer("Wall"); }, 30, true, true},
        {"the wall taken away", [](RestWorld& r) { r.wall->SetPosition({30, 1, 0}); }, 30, true, false},
        {"the ground moved down within a step", [](RestWorld& r) { r.ground->SetPosition({0, -0.8f, 0}); }, 30, true,
         true},
        {"the ground taken off the ground layer", [](RestWorld& r) { r.ground->SetLayer("Default"); }, 3, true, true},
        {"the ground put back on it", [](RestWorld& r) { r.ground->SetLayer("Ground"); }, 60, false, true},
        {"the ground made a trigger", [](RestWorld& r) { r.ground->GetComponent<Collider>()->isTrigger = true; }, 3,
         true, true},
        {"the ground made solid again", [](RestWorld& r) { r.ground->GetComponent<Collider>()->isTrigger = false; },
         60, false, true},
        {"the ground switched off", [](RestWorld& r) { r.ground->SetActive(false); }, 3, true, true},
        {"the ground back, the body put on it by code",
         [](RestWorld& r) {
             // The ground was lowered to a centre of -0.8 earlier, which puts its top at -0.3, so
             // he is set 0.1 above it. His speed is cleared because he was falling while the
             // ground was off.
             r.ground->SetActive(true);
             r.hero->SetPosition({-1, -0.2f, 0});
             r.body->velocity = {};
         },
         60, false, true},
        {"the ground shrunk from under it", [](RestWorld& r) { r.ground->GetComponent<Collider>()->size = {1, 1, 1}; },
         3, true, true},
        {"the ground grown back", [](RestWorld& r) { r.ground->GetComponent<Collider>()->size = {20, 1, 20}; }, 60,
         false, true},
        {"its velocity set", [](RestWorld& r) { r.body->velocity = {1, 0, 0}; }, 30, true, true},
        {"its velocity stopped", [](RestWorld& r) { r.body->velocity = {}; }, 30, false, true},
        {"gravity off, lifted by code",
         [](RestWorld& r) {
             // With gravity off he hangs at the new height and comes to rest there, which lets the
             // next step show that gravity alone wakes him.
             r.body->useGravity = false;
             r.hero->SetPosition(r.hero->Position() + Vector3{0, 0.5f, 0});
         },
         30, true, true},
        {"gravity on under it", [](RestWorld& r) { r.body->useGravity = true; }, 60, true, true},
        {"stood higher off the ground", [](RestWorld& r) { r.body->groundOffset = 0.25f; }, 30, true, true},
        {"a plank just over its feet, out of a low step's reach",
         [](RestWorld& r) {
             // The plank is 0.05 thick, so its top comes to 0.3 over his feet, which are
             // groundOffset below his position. That is above a step of 0.2 and within the 0.5 set
             // by the next step, which then lifts him onto it.
             r.w.physics.stepHeight = 0.2f;
             const Vector3 at = r.hero->Position();
             r.plank->SetPosition({at.x, at.y - r.body->groundOffset + 0.275f, at.z});
         },
         30, true, false},
        {"a step height that reaches the plank", [](RestWorld& r) { r.w.physics.stepHeight = 0.5f; }, 30, true, true},
        {"the plank taken away", [](RestWorld& r) { r.plank->SetPosition({50, 0, 0}); }, 60, true, true},
        {"a longer frame", [](RestWorld&) {}, 30, true, false, 1.0f / 30.0f},
        {"another body's wall put just short of it", [](RestWorld& r) { r.CarrierJustShort(); }, 30, true, false},
        {"the other body drives its wall into it", [](RestWorld& r) { r.Drive({0, 0, -3}); }, 20, true, true},
        {"the other body stopped", [](RestWorld& r) { r.Drive({}); }, 30, false, false},
        {"its trigger alone put just short of it",
         [](RestWorld& r) {
             // With the box switched off, the child's trigger is the only part of the carrier that
             // can meet the hero, so the next step wakes him by an event and not by a push.
             r.carrier->GetComponent<Collider>()->SetEnabled(false);
             r.CarrierJustShort();
         },
         30, true, false},
        {"the other body drives its trigger onto it", [](RestWorld& r) { r.Drive({0, 0, -3}); }, 20, true, true},
        {"the other body takes it away", [](RestWorld& r) { r.Drive({0, 0, 30}); }, 20, true, true},
        {"the other body stopped far off", [](RestWorld& r) { r.Drive({}); }, 30, true, false},
        {"a trigger moved onto it", [](RestWorld& r) { r.area->SetPosition(r.hero->Position()); }, 30, true, true},
        {"the trigger moved off it", [](RestWorld& r) { r.area->SetPosition({-6, 0, 0}); }, 30, true, true},
        {"the trigger grown over it", [](RestWorld& r) { r.area->GetComponent<Collider>()->radius = 8.0f; }, 30, true,
         true},
        {"the trigger shrunk away from it", [](RestWorld& r) { r.area->GetComponent<Collider>()->radius = 1.0f; }, 30,
         true, true},
        {"a solid sphere about it made a trigger",
         [](RestWorld& r) {
             // On its own layer the solid sphere neither holds nor pushes him, even when it
             // surrounds him. It is the change to a trigger that gives him something to hear.
             r.shell->SetPosition(r.hero->Position());
             r.shell->GetComponent<Collider>()->isTrigger = true;
         },
         30, true, true},
        {"a trigger at the edge of its sphere", [](RestWorld& r) { r.area->SetPosition(r.hero->Position() + Vector3{1.5f, 0, 0}); },
         30, true, true},
        {"its own collider switched off: a point outside the trigger",
         [](RestWorld& r) { r.hero->GetComponent<Collider>()->SetEnabled(false); }, 30, true, true},
        {"the trigger moved onto the point", [](RestWorld& r) { r.area->SetPosition(r.hero->Position()); }, 30, true,
         true},
        {"a second trigger put about it", [](RestWorld& r) { r.gate->SetPosition(r.hero->Position()); }, 30, true,
         true},
        {"the second switched off, and its leaving moves the first off it",
         [](RestWorld& r) {
             // The action is set before the gate is switched off, so it is in place whenever the
             // exit goes out. It moves the other trigger away in the middle of the events, after
             // overlaps may already have been worked out, and the kept world must still notice.
             r.WhenGateIsLeft([](RestWorld& s) { s.area->SetPosition({-6, 0, 0}); });
             r.gate->SetActive(false);
         },
         30, true, true},
        {"the second back on where it was", [](RestWorld& r) { r.gate->SetActive(true); }, 30, true, true},
        {"the first moved onto it as the second goes, whose leaving makes the first solid",
         [](RestWorld& r) {
             // The area is put over the hero and then made solid by the gate's exit, so an enter
             // found for it may no longer hold when its turn comes. Only one frame is run, so the
             // next step starts right after this state, before further frames could smooth it
             // over.
             r.area->SetPosition(r.hero->Position());
             r.WhenGateIsLeft([](RestWorld& s) { s.area->GetComponent<Collider>()->isTrigger = false; });
             r.gate->SetActive(false);
         },
         1, true, true},
        {"the first made a trigger again", [](RestWorld& r) { r.area->GetComponent<Collider>()->isTrigger = true; }, 30,
         true, true},
        {"a ledge brought just over its feet by moving its stand",
         [](RestWorld& r) {
             // The ledge lies 2 ahead of the stand with its top level with it, so the stand goes 2
             // back and 0.1 over the feet to bring the ledge under him, within the step height.
             // Only the stand moves, so the ledge's change has to be seen through its parent.
             const Vector3 at = r.hero->Position();
             r.stand->SetPosition({at.x, at.y - r.body->groundOffset + 0.1f, at.z - 2});
         },
         60, true, true},
        {"the stand turned, swinging the ledge from under it",
         [](RestWorld& r) { r.stand->SetRotation(Quaternion::Euler(0, 180, 0)); }, 60, true, true},
        {"the stand turned back", [](RestWorld& r) { r.stand->SetRotation({}); }, 60, true, true},
        {"the ledge put under another parent far off", [](RestWorld& r) { r.ledge->SetParent(r.yard, false); }, 60,
         true, true},
        {"the ledge back on its stand", [](RestWorld& r) { r.ledge->SetParent(r.stand, false); }, 60, true, true},
        {"the ledge's box moved off, and worked out again by a ray before the step",
         [](RestWorld& r) {
             // The box moves 10 away while its node stays. The ray then hits it in its new place,
             // which makes the physics work out the new shape before the step. The step must still
             // see that the shape differs from the one the body rested on, and cannot count on
             // finding it out of date. The ray's own answer is not needed.
             r.ledge->GetComponent<Collider>()->center = {0, 0, 10};
             RaycastHit hit;
             r.w.physics.Raycast(r.ledge->Position() + Vector3{0, 5, 10}, {0, -1, 0}, 20.0f, "Ground", hit);
         },
         60, true, true},
    };
    bool resting = false;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Holds the table to its word: a change meant to wake a resting body proves nothing if the
        // body was still moving.
        EXPECT_EQ(resting, step.fromRest);
        // Taken before the change, so a step that moves the hero or sets his velocity directly
        // also counts as waking him.
        const Vector3 wasAt = kept.hero->Position();
        const Vector3 wasGoing = kept.body->velocity;
        const size_t wasHeard = kept.w.events.size();
        step.change(kept);
        step.change(fresh);
        for (int frame = 0; frame < step.frames; ++frame) {
            const Vector3 at = kept.hero->Position();
            const Vector3 going = kept.body->velocity;
            kept.w.Frame(step.dt);
            // Done before every step and in this copy only, after the change, so that nothing kept
            // from an earlier frame can serve the fresh world.
            fresh.w.physics.SetGroundLayer(fresh.w.physics.GroundLayer());
            fresh.w.Frame(step.dt);
            // Compared by bits and not within a tolerance, so that even a small drift between the
            // two worlds fails in the frame where it begins.
            ASSERT_TRUE(SameBits(kept.hero->Position(), fresh.hero->Position())) << "frame " << frame;
            ASSERT_TRUE(SameBits(kept.body->velocity, fresh.body->velocity)) << "frame " << frame;
            ASSERT_EQ(kept.body->IsGrounded(), fresh.body->IsGrounded()) << "frame " << frame;
            ASSERT_TRUE(SameBits(kept.carrier->Position(), fresh.carrier->Position())) << "frame " << frame;
            ASSERT_EQ(kept.w.events, fresh.w.events) << "frame " << frame;
            // Overwritten each frame, so after the loop it speaks for the last one, which is what
            // the next step's fromRest is checked against.
            resting = SameBits(at, kept.hero->Position()) && SameBits(going, kept.body->velocity);
        }
        // Compares the end of the step with its start, so a hero who moved and came back exactly
        // would not count. The number of events is enough here because this test never clears the
        // list.
        const bool woke = !SameBits(kept.hero->Position(), wasAt) || !SameBits(kept.body->velocity, wasGoing) ||
                          kept.w.events.size() != wasHeard;
        EXPECT_EQ(woke, step.wakes);
    }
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
    // Both areas are in the same place, so the hero enters both in the same step and the second's
    // enter is still to come when the first's callback runs. The first is created first because
    // its callback has to be the earlier one.
    Node* first = w.Area({0, 0, 0}, 2.0f);
    Node* second = w.Area({0, 0, 0}, 2.0f);
    // Both nodes would otherwise write "area" in the list, and an enter from the wrong one could
    // not be told apart.
    second->SetName("second");
    first->AddComponent<SwitchOff>(second);
    w.Hero({0, 0, 0});
    w.Frame();
    // Another frame, to catch an enter that comes late or an exit for an overlap that was never
    // reported.
    w.Frame();
    EXPECT_EQ(w.events, (Events{"area enter:Player", "hero enter:Area"}));
}

}  // namespace
