#include "SceneTestSupport.h"
#include "support/UniqueFolder.h"

#include "platform/log/LogCapture.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavWorld.h"

#include <DetourCrowd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

using namespace platform;

namespace {

constexpr float Dt = 1.0f / 60.0f;

// Two 10 x 10 lands (tops at 0) ten units apart, joined by a bridge 2 wide.
NavGeometry TwoLandsAndABridge() {
    NavGeometry g;
    g.AddBoxTop({0, -0.5f, 0}, {10, 1, 10});
    g.AddBoxTop({20, -0.5f, 0}, {10, 1, 10});
    g.AddBoxTop({10, -0.5f, 0}, {10.4f, 1, 2});
    return g;
}

float Yaw(const Node& node) {
    Vector3 f = node.Forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

// The world lives longer than the scene, as in the game.
struct NavFixture : ::testing::Test {
    NavWorld nav;
    Scene scene;

    NavFixture() { scene.SetFacility(&nav); }

    void Frame() {
        testsupport::Frame(scene, Dt);
        nav.Update(scene.GetClock().DeltaTime());
    }

    NavAgent& Agent(Vector3 at, float stopping = 0.0f) {
        Node* node = scene.CreateNode("walker");
        node->SetPosition(at);
        auto& agent = node->AddComponent<NavAgent>();
        agent.radius = 0.2f;
        agent.speed = 4.0f;
        agent.acceleration = 20.0f;
        agent.angularSpeed = 1800.0f;
        agent.stoppingDistance = stopping;
        return agent;
    }

    // Frames until the agent has arrived (or the time is up); seconds taken.
    float WalkUntilArrived(NavAgent& agent, float limit = 20.0f) {
        float t = 0.0f;
        while (!agent.HasArrived() && t < limit) {
            Frame();
            t += Dt;
        }
        return t;
    }
};

TEST_F(NavFixture, AnAgentCrossesTheBridgeAndStopsAtItsStoppingDistance) {
    ASSERT_TRUE(nav.Build(TwoLandsAndABridge()));
    EXPECT_GT(nav.PolygonCount(), 0);
    NavAgent& agent = Agent({-3, 0, 2}, 1.5f);
    const Vector3 target{23, 0, 3};
    ASSERT_TRUE(agent.SetDestination(target));

    float widestOnBridge = 0.0f;
    float t = 0.0f;
    while (!agent.HasArrived() && t < 20.0f) {
        Frame();
        t += Dt;
        Vector3 p = agent.GetNode().Position();
        if (p.x > 6.0f && p.x < 14.0f) widestOnBridge = std::max(widestOnBridge, std::abs(p.z));
        // Whoever walks faces where it goes.
        if (agent.Velocity().Magnitude() > 1.0f) {
            float moving = std::atan2(agent.Velocity().x, agent.Velocity().z) * Mathf::Rad2Deg;
            EXPECT_NEAR(Mathf::DeltaAngle(Yaw(agent.GetNode()), moving), 0.0f, 1.0f);
        }
    }
    ASSERT_TRUE(agent.HasArrived()) << "still " << agent.RemainingDistance() << " to go";
    EXPECT_LT(widestOnBridge, 1.0f);  // it used the bridge, not the air beside it
    EXPECT_LT(t, 10.0f);

    // Stopped at the stopping distance, not short of it and not slid on past it.
    Vector3 stop = agent.GetNode().Position();
    float left = Vector3::Distance(stop, target);
    EXPECT_LE(left, 1.5f + 0.01f);
    EXPECT_GT(left, 1.5f - agent.speed * Dt - 0.01f);
    EXPECT_NEAR(stop.y, 0.0f, 0.02f);
    EXPECT_EQ(agent.Velocity(), Vector3{});

    // A pet sets its destination every frame; within reach it must not creep on.
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(agent.SetDestination(target));
        Frame();
    }
    EXPECT_LT(Vector3::Distance(agent.GetNode().Position(), stop), 1e-3f);

    // The target walks away: the agent follows again.
    ASSERT_TRUE(agent.SetDestination({15, 0, 0}));
    EXPECT_FALSE(agent.HasArrived());
    WalkUntilArrived(agent);
    EXPECT_TRUE(agent.HasArrived());
    EXPECT_NEAR(Vector3::Distance(agent.GetNode().Position(), {15, 0, 0}), 1.5f, 0.1f);
}

TEST_F(NavFixture, WithoutAStoppingDistanceAnAgentReachesTheTarget) {
    ASSERT_TRUE(nav.Build(TwoLandsAndABridge()));
    NavAgent& agent = Agent({0, 0, 0});
    ASSERT_TRUE(agent.SetDestination({3, 0, 3}));
    WalkUntilArrived(agent);
    ASSERT_TRUE(agent.HasArrived());
    EXPECT_LT(Vector3::Distance(agent.GetNode().Position(), {3, 0, 3}), 0.06f);
}

TEST_F(NavFixture, ATurnIsLimitedByAngularSpeed) {
    ASSERT_TRUE(nav.Build(TwoLandsAndABridge()));
    NavAgent& agent = Agent({0, 0, 0});
    agent.angularSpeed = 90.0f;
    agent.GetNode().SetRotation(Quaternion::Euler(0, -90, 0));  // facing -x
    agent.SetDestination({4, 0, 0});                              // walking +x
    for (int i = 0; i < 20; ++i) Frame();
    float turned = std::abs(Mathf::DeltaAngle(-90.0f, Yaw(agent.GetNode())));
    EXPECT_GT(turned, 5.0f);
    EXPECT_LE(turned, 90.0f * 20 * Dt + 0.5f);
}

TEST_F(NavFixture, SamplePositionSnapsToTheMeshAndFailsFarAway) {
    Vector3 out;
    EXPECT_FALSE(nav.SamplePosition({0, 0, 0}, 5.0f, out));  // no mesh yet
    ASSERT_TRUE(nav.Build(TwoLandsAndABridge()));

    struct Case {
        const char* name;
        Vector3 at;
        float within;
        bool found;
    };
    const Case cases[] = {
        {"above a land", {2, 1.5f, 2}, 2.0f, true},
        {"on a land", {-2, 0, 3}, 0.5f, true},
        {"high over a land", {2, 30, 2}, 3.0f, false},
        {"beside the bridge, close", {10, 0, 3}, 1.0f, false},
        {"beside the bridge, searching wider", {10, 0, 3}, 3.0f, true},
        {"far away", {200, 0, 200}, 10.0f, false},
        {"a negative distance", {0, 0, 0}, -1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 hit{-99, -99, -99};
        ASSERT_EQ(nav.SamplePosition(c.at, c.within, hit), c.found);
        if (!c.found) continue;
        EXPECT_NEAR(hit.y, 0.0f, 0.02f);
        EXPECT_LE(Vector3::Distance(hit, c.at), c.within);
        // The answer is a walkable point: sampling it again finds itself.
        Vector3 again;
        ASSERT_TRUE(nav.SamplePosition(hit, 0.1f, again));
        EXPECT_LT(Vector3::Distance(again, hit), 0.11f);
    }
    Vector3 onBridge;
    ASSERT_TRUE(nav.SamplePosition({10, 0, 3}, 3.0f, onBridge));
    EXPECT_LT(std::abs(onBridge.z), 1.0f);
}

TEST_F(NavFixture, WarpPlacesTheAgentAtRestAndDropsItsPath) {
    ASSERT_TRUE(nav.Build(TwoLandsAndABridge()));
    NavAgent& agent = Agent({-3, 0, 0});
    agent.SetDestination({23, 0, 0});
    for (int i = 0; i < 30; ++i) Frame();
    ASSERT_GT(agent.Velocity().Magnitude(), 1.0f);

    ASSERT_TRUE(agent.Warp({20, 0.7f, -3}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), Vector3{});
    Vector3 placed = agent.GetNode().Position();
    EXPECT_NEAR(placed.x, 20.0f, 1e-3f);
    EXPECT_NEAR(placed.z, -3.0f, 1e-3f);
    EXPECT_NEAR(placed.y, 0.0f, 0.02f);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_LT(Vector3::Distance(agent.GetNode().Position(), placed), 1e-3f);  // no leftover speed

    // Nowhere walkable: refused, and the agent stays where it was.
    LogCapture log;
    EXPECT_FALSE(agent.Warp({100, 0, 100}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "walker"));
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_TRUE(agent.Warp({0, 0, 0}));
    ASSERT_TRUE(agent.SetDestination({2, 0, 0}));
    WalkUntilArrived(agent);
    EXPECT_TRUE(agent.HasArrived());
}

TEST_F(NavFixture, MovingTheNodeFromCodePlacesTheAgentThereAndKeepsItsWay) {
    ASSERT_TRUE(nav.Build(TwoLandsAndABridge()));
    NavAgent& agent = Agent({-3, 0, 0});
    agent.SetDestination({3, 0, 0});
    for (int i = 0; i < 10; ++i) Frame();
    agent.GetNode().SetPosition({20, 0, 0});  // a map change, a pool handing it out
    Frame();
    EXPECT_GT(agent.GetNode().Position().x, 15.0f);
    WalkUntilArrived(agent);
    EXPECT_TRUE(agent.HasArrived());
    EXPECT_LT(Vector3::Distance(agent.GetNode().Position(), {3, 0, 0}), 0.06f);

    // Moved away after arriving: what it had reached is behind it, so it walks back.
    agent.GetNode().SetPosition({20, 0, 0});
    Frame();
    EXPECT_GT(agent.GetNode().Position().x, 19.0f);
    EXPECT_FALSE(agent.HasArrived());
    WalkUntilArrived(agent);
    EXPECT_TRUE(agent.HasArrived());
    EXPECT_LT(Vector3::Distance(agent.GetNode().Position(), {3, 0, 0}), 0.06f);
}

// Two 10 x 10 lands side by side, touching at x = 5: one walkable floor of two boxes.
NavGeometry TwoBoxes() {
    NavGeometry g;
    g.AddBoxTop({0, -0.5f, 0}, {10, 1, 10});
    g.AddBoxTop({10, -0.5f, 0}, {10, 1, 10});
    return g;
}

TEST_F(NavFixture, ANodeMovedByCodeAndGivenAWayTheSameFrameSetsOffFromWhereItWasPut) {
    ASSERT_TRUE(nav.Build(TwoBoxes()));
    const Vector3 home{-3, 0, 0};
    const Vector3 put{10, 0, 0};
    const float stopping = 1.0f;
    const float oneStep = 4.0f * Dt + 0.01f;  // the agent's speed over one frame
    // One frame after the move it is still beside where it was put (no snap back),
    // and from there it walks to its stopping point.
    auto SetsOffFromPutAndArrives = [&](NavAgent& agent, Vector3 target) {
        Frame();
        EXPECT_LT(Vector3::Distance(agent.GetNode().Position(), put), oneStep);
        EXPECT_FALSE(agent.HasArrived());
        WalkUntilArrived(agent);
        ASSERT_TRUE(agent.HasArrived());
        EXPECT_LE(Vector3::Distance(agent.GetNode().Position(), target), stopping + 0.01f);
        scene.Destroy(&agent.GetNode());
        Frame();
    };

    {
        SCOPED_TRACE("a destination within reach of where the crowd last had it");
        NavAgent& agent = Agent(home, stopping);
        Frame();
        ASSERT_TRUE(agent.IsOnNavMesh());
        agent.GetNode().SetPosition(put);  // a pool handing it out, a respawn
        const Vector3 target = home + Vector3{-0.5f, 0, 0};
        ASSERT_TRUE(agent.SetDestination(target));
        SetsOffFromPutAndArrives(agent, target);
    }
    {
        SCOPED_TRACE("the destination it had already reached");
        NavAgent& agent = Agent(home, stopping);
        const Vector3 target = home + Vector3{0, 0, 2};
        ASSERT_TRUE(agent.SetDestination(target));
        WalkUntilArrived(agent);
        ASSERT_TRUE(agent.HasArrived());
        agent.GetNode().SetPosition(put);
        ASSERT_TRUE(agent.SetDestination(target));  // a pet names its master every frame
        SetsOffFromPutAndArrives(agent, target);
    }
    {
        SCOPED_TRACE("stopped the same frame it was moved");
        NavAgent& agent = Agent(home, stopping);
        ASSERT_TRUE(agent.SetDestination({8, 0, 3}));
        for (int i = 0; i < 10; ++i) Frame();
        agent.GetNode().SetPosition(put);
        agent.SetStopped(true);
        Frame();
        EXPECT_LT(Vector3::Distance(agent.GetNode().Position(), put), 1e-3f);
        EXPECT_TRUE(agent.HasPath());
    }
}

TEST_F(NavFixture, AStoppedAgentStandsAndResumesItsWay) {
    ASSERT_TRUE(nav.Build(TwoLandsAndABridge()));
    NavAgent& agent = Agent({-3, 0, 0});
    agent.SetDestination({3, 0, 0});
    for (int i = 0; i < 20; ++i) Frame();
    agent.SetStopped(true);
    Vector3 held = agent.GetNode().Position();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_LT(Vector3::Distance(agent.GetNode().Position(), held), 1e-3f);
    EXPECT_TRUE(agent.HasPath());
    agent.SetStopped(false);
    WalkUntilArrived(agent);
    EXPECT_TRUE(agent.HasArrived());
}

TEST_F(NavFixture, AgentsJoinWhenTheMeshIsBuiltAndAgainWhenItIsRebuilt) {
    NavAgent& agent = Agent({1, 0, 1});
    Frame();
    EXPECT_FALSE(agent.IsOnNavMesh());
    {
        LogCapture log;
        EXPECT_FALSE(agent.SetDestination({2, 0, 2}));
        EXPECT_FALSE(agent.SetDestination({2, 0, 2}));
        EXPECT_EQ(log.Count(LogLevel::Warning, "walker"), 1);  // said once, not every frame
    }
    ASSERT_TRUE(nav.Build(TwoLandsAndABridge()));
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_EQ(nav.AgentCount(), 1);

    // A new map: the agent is re-added where it stands and walks on it.
    NavGeometry other;
    other.AddBoxTop({0, -0.5f, 0}, {6, 1, 6});
    ASSERT_TRUE(nav.Build(other));
    EXPECT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({-2, 0, -2}));
    WalkUntilArrived(agent);
    EXPECT_TRUE(agent.HasArrived());

    // Disabling takes it out of the crowd; enabling brings it back.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_EQ(nav.AgentCount(), 0);
    agent.SetEnabled(true);
    Frame();
    EXPECT_TRUE(agent.IsOnNavMesh());
    scene.Destroy(&agent.GetNode());
    Frame();
    EXPECT_EQ(nav.AgentCount(), 0);
}

// A rebuilt mesh starts a new crowd: the slots agents held in the old one mean
// nothing there. An agent that left and came back holds a slot out of the list's
// order, and joining the new crowd must not take another agent's new slot away.
TEST_F(NavFixture, AgentsThatRejoinedInAnotherOrderEachGetTheirOwnAgentInARebuiltCrowd) {
    ASSERT_TRUE(nav.Build(TwoLandsAndABridge()));
    NavAgent& first = Agent({1, 0, 1});
    NavAgent& second = Agent({2, 0, 2});
    Frame();
    first.SetEnabled(false);
    first.SetEnabled(true);
    Frame();
    ASSERT_TRUE(first.IsOnNavMesh());
    ASSERT_TRUE(second.IsOnNavMesh());

    NavGeometry other;
    other.AddBoxTop({0, -0.5f, 0}, {6, 1, 6});
    ASSERT_TRUE(nav.Build(other));
    ASSERT_TRUE(first.IsOnNavMesh());
    ASSERT_TRUE(second.IsOnNavMesh());
    ASSERT_TRUE(first.SetDestination({-2, 0, -2}));
    ASSERT_TRUE(second.SetDestination({2, 0, -2}));
    for (int i = 0; i < 600 && !(first.HasArrived() && second.HasArrived()); ++i) Frame();
    EXPECT_TRUE(first.HasArrived());
    EXPECT_TRUE(second.HasArrived());
    EXPECT_LT(Vector3::Distance(first.GetNode().Position(), {-2, 0, -2}), 0.3f);
    EXPECT_LT(Vector3::Distance(second.GetNode().Position(), {2, 0, -2}), 0.3f);
}

// The walkable point of a destination asked for again is kept, but only for
// the mesh it was found on: a rebuilt one is asked afresh.
TEST_F(NavFixture, TheSameDestinationOnARebuiltMeshSnapsToTheNewMesh) {
    ASSERT_TRUE(nav.Build(TwoLandsAndABridge()));
    NavAgent& agent = Agent({1, 0, 1});
    ASSERT_TRUE(agent.SetDestination({3, 0.2f, 3}));
    ASSERT_TRUE(agent.SetDestination({3, 0.2f, 3}));
    EXPECT_NEAR(agent.Destination().y, 0.0f, 0.2f);

    NavGeometry raised;  // the same land, its top half a unit higher
    raised.AddBoxTop({0, 0.0f, 0}, {10, 1, 10});
    ASSERT_TRUE(nav.Build(raised));
    ASSERT_TRUE(agent.SetDestination({3, 0.2f, 3}));
    EXPECT_NEAR(agent.Destination().y, 0.5f, 0.2f);
    EXPECT_NEAR(agent.Destination().x, 3.0f, 0.2f);
}

TEST_F(NavFixture, BadGeometryIsRefusedWithAMessage) {
    ASSERT_TRUE(nav.Build(TwoLandsAndABridge()));
    struct Case {
        const char* name;
        NavGeometry geometry;
        const char* message;
    };
    NavGeometry badIndex;
    badIndex.vertices = {0, 0, 0, 1, 0, 0, 0, 0, 1};
    badIndex.triangles = {0, 1, 7};
    NavGeometry ragged;
    ragged.vertices = {0, 0, 0, 1, 0};
    ragged.triangles = {0, 1, 2};
    NavGeometry narrow;
    narrow.AddBoxTop({0, 0, 0}, {0.3f, 1, 0.3f});
    const Case cases[] = {
        {"empty", NavGeometry{}, "no walkable geometry"},
        {"index out of range", badIndex, "outside"},
        {"ragged vertex array", ragged, "whole triangles"},
        {"too narrow to stand on", narrow, "nothing walkable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(nav.Build(c.geometry));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
        EXPECT_FALSE(nav.HasMesh());  // no stale mesh of the last map
    }
}

TEST_F(NavFixture, TrianglesWoundEitherWayAreWalkable) {
    NavGeometry g;
    g.vertices = {-3, 0, -3, 3, 0, -3, 3, 0, 3, -3, 0, 3};
    g.triangles = {0, 1, 2, 0, 2, 3};  // facing down as Recast counts it
    ASSERT_TRUE(nav.Build(g));
    Vector3 out;
    EXPECT_TRUE(nav.SamplePosition({0, 0, 0}, 0.5f, out));
}

// The crowd's own agent for `agent` (the crowd tells them apart by their user data).
const dtCrowdAgent* CrowdAgentOf(const NavWorld& nav, const NavAgent& agent) {
    dtCrowd* crowd = nav.DetourCrowd();
    for (int i = 0; crowd != nullptr && i < crowd->getAgentCount(); ++i) {
        const dtCrowdAgent* ag = crowd->getAgent(i);
        if (ag != nullptr && ag->active && ag->params.userData == &agent) return ag;
    }
    return nullptr;
}

// A standing agent's settings are sent to the crowd only when they differ from
// what it holds; every setting changed, and every way of coming back to a crowd,
// must still reach it by the next update.
TEST_F(NavFixture, EveryChangedSettingOfAStandingAgentReachesTheCrowd) {
    ASSERT_TRUE(nav.Build(TwoLandsAndABridge()));
    NavAgent& agent = Agent({0, 0, 0});
    struct Change {
        const char* what;
        std::function<void(NavFixture&, NavAgent&)> apply;
    };
    const Change changes[] = {
        {"nothing", [](NavFixture&, NavAgent&) {}},
        {"speed", [](NavFixture&, NavAgent& a) { a.speed = 2.5f; }},
        {"acceleration", [](NavFixture&, NavAgent& a) { a.acceleration = 3.0f; }},
        {"radius", [](NavFixture&, NavAgent& a) { a.radius = 0.35f; }},
        {"height", [](NavFixture&, NavAgent& a) { a.height = 1.8f; }},
        {"no avoidance", [](NavFixture&, NavAgent& a) { a.avoidanceQuality = NavAgent::NoAvoidance; }},
        {"low avoidance", [](NavFixture&, NavAgent& a) { a.avoidanceQuality = NavAgent::LowQuality; }},
        {"a negative speed, held at 0", [](NavFixture&, NavAgent& a) { a.speed = -1.0f; }},
        {"speed back, with a warp", [](NavFixture&, NavAgent& a) {
             a.speed = 3.0f;
             a.Warp({1, 0, 1});
         }},
        {"speed, then switched off and on", [](NavFixture& f, NavAgent& a) {
             a.speed = 1.5f;
             a.GetNode().SetActive(false);
             f.Frame();
             a.GetNode().SetActive(true);
         }},
        {"speed, then the mesh built again", [](NavFixture& f, NavAgent& a) {
             a.speed = 4.5f;
             ASSERT_TRUE(f.nav.Build(TwoLandsAndABridge()));
         }},
        {"radius, moved by code", [](NavFixture&, NavAgent& a) {
             a.radius = 0.25f;
             a.GetNode().SetPosition({2, 0, 2});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply(*this, agent);
        Frame();
        Frame();
        const dtCrowdAgent* ag = CrowdAgentOf(nav, agent);
        ASSERT_NE(ag, nullptr);
        EXPECT_EQ(ag->params.maxSpeed, std::max(0.0f, agent.speed));
        EXPECT_EQ(ag->params.maxAcceleration, agent.acceleration);
        EXPECT_EQ(ag->params.radius, agent.radius);
        EXPECT_EQ(ag->params.height, agent.height);
        EXPECT_EQ(ag->params.collisionQueryRange, std::max(agent.radius * 12.0f, 0.1f));
        const bool avoids = agent.avoidanceQuality > NavAgent::NoAvoidance;
        EXPECT_EQ((ag->params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) != 0, avoids);
        if (avoids) {
            EXPECT_EQ(ag->params.obstacleAvoidanceType, agent.avoidanceQuality - 1);
        }
        EXPECT_TRUE(SameBits(ag->npos[0], agent.GetNode().Position().x));
    }
}

TEST_F(NavFixture, ACrowdClosingOnOneOpponentAllGetWithinReach) {
    // A battle: eight monsters round a pet walk at it from all sides; the first
    // to get there must not keep the others from their reach.
    ASSERT_TRUE(nav.Build(TwoLandsAndABridge()));
    const Vector3 opponent{20, 0, 0};
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 8; ++i) {
        float angle = i * 0.785f + 0.3f * (i % 3);
        float distance = 3.0f + (i % 2) * 1.2f;
        NavAgent& a = Agent(opponent + Vector3{std::cos(angle), 0, std::sin(angle)} * distance, 1.2f);
        a.avoidanceQuality = NavAgent::MediumQuality;
        agents.push_back(&a);
    }
    for (int f = 0; f < 60 * 30; ++f) {
        for (NavAgent* a : agents) a->SetDestination(opponent);  // as monsters do every frame
        Frame();
        if (std::all_of(agents.begin(), agents.end(), [](NavAgent* a) { return a->HasArrived(); })) break;
    }
    for (NavAgent* a : agents) {
        EXPECT_TRUE(a->HasArrived()) << a->RemainingDistance();
        EXPECT_LE(Vector3::Distance(a->GetNode().Position(), opponent), 1.2f + 0.01f);
    }
}

}  // namespace

namespace {

TEST_F(NavFixture, AnAgentWalksAroundASolidBoxStandingInItsWay) {
    NavGeometry g;
    g.AddBoxTop({0, -0.5f, 0}, {10, 1, 10});
    // A post turned 45° in the middle of the land: nothing to stand on where it is.
    g.AddSolidBox({0, 1.5f, 0}, {1, 3, 1}, Quaternion::Euler(0, 45, 0));
    ASSERT_TRUE(nav.Build(g));
    Vector3 out;
    EXPECT_FALSE(nav.SamplePosition({0, 0, 0}, 0.3f, out)) << "the post's footprint is not walkable";
    EXPECT_FALSE(nav.SamplePosition({0, 3, 0}, 0.5f, out)) << "nor is its top";
    EXPECT_TRUE(nav.SamplePosition({0, 0, 1.5f}, 0.3f, out)) << "beside it is";

    NavAgent& agent = Agent({0, 0, -3});
    ASSERT_TRUE(agent.SetDestination({0, 0, 3}));
    float nearest = 100.0f;
    for (int i = 0; i < 600 && !agent.HasArrived(); ++i) {
        Frame();
        Vector3 p = agent.GetNode().Position();
        nearest = std::min(nearest, std::sqrt(p.x * p.x + p.z * p.z));
    }
    EXPECT_TRUE(agent.HasArrived());
    EXPECT_LT(Vector3::Distance(agent.GetNode().Position(), {0, 0, 3}), 0.3f);
    EXPECT_GT(nearest, 0.7f) << "it went around the post, not through it";
}

}  // namespace

namespace {

// Every way of cutting regions gives a mesh that joins the two lands over the
// bridge, by a path about as long as the straight line.
TEST_F(NavFixture, EveryPartitionJoinsTheLandsOverTheBridge) {
    for (auto partition : {NavBuildSettings::Partition::Watershed, NavBuildSettings::Partition::Monotone,
                           NavBuildSettings::Partition::Layers}) {
        SCOPED_TRACE(static_cast<int>(partition));
        NavBuildSettings settings;
        settings.partition = partition;
        ASSERT_TRUE(nav.Build(TwoLandsAndABridge(), settings));
        float length = 0.0f;
        EXPECT_TRUE(nav.Reachable({-4, 0, 3}, {24, 0, -3}, 0.5f, &length));
        EXPECT_GT(length, 28.0f);
        EXPECT_LT(length, 29.5f);
        EXPECT_FALSE(nav.Reachable({0, 0, 0}, {10, 0, 4}, 0.5f)) << "beside the bridge is water";
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The cached mesh walks as the built one did; the same ground gives the same key
// and anything else another.
TEST_F(NavFixture, AMeshLeftInItsCacheFileIsTheMeshBuilt) {
    const auto folder = testsupport::UniqueFolder("tamerlands-nav-cache");
    const std::string file = (folder / "mesh.bin").string();
    NavGeometry other = TwoLandsAndABridge();
    other.AddBoxTop({30, -0.5f, 0}, {10, 1, 10});
    NavBuildSettings coarser;
    coarser.cellSize = 0.3f;
    EXPECT_EQ(NavWorld::CacheKey(TwoLandsAndABridge(), {}), NavWorld::CacheKey(TwoLandsAndABridge(), {}));
    EXPECT_NE(NavWorld::CacheKey(TwoLandsAndABridge(), {}), NavWorld::CacheKey(other, {}));
    EXPECT_NE(NavWorld::CacheKey(TwoLandsAndABridge(), {}), NavWorld::CacheKey(TwoLandsAndABridge(), coarser));

    ASSERT_TRUE(nav.Build(TwoLandsAndABridge()));
    float built = 0.0f;
    ASSERT_TRUE(nav.Reachable({-4, 0, 3}, {24, 0, -3}, 0.5f, &built));
    const int polygons = nav.PolygonCount();

    for (const char* round : {"writes the file", "reads it back"}) {
        SCOPED_TRACE(round);
        LogCapture log;
        NavWorld cached;
        ASSERT_TRUE(cached.BuildCached(TwoLandsAndABridge(), {}, file));
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(log.Count(LogLevel::Warning, "Navmesh"), 0);
        EXPECT_EQ(cached.PolygonCount(), polygons);
        float length = 0.0f;
        EXPECT_TRUE(cached.Reachable({-4, 0, 3}, {24, 0, -3}, 0.5f, &length));
        EXPECT_FLOAT_EQ(length, built);
    }
    std::filesystem::remove_all(folder);
}

// A cache file that cannot be trusted is said once, built over, and written
// again whole; the agents on the mesh never notice.
TEST_F(NavFixture, AStaleOrDamagedCacheFileIsBuiltAgainWithOneWarning) {
    const auto folder = testsupport::UniqueFolder("tamerlands-nav-cache");
    const std::string file = (folder / "mesh.bin").string();
    NavGeometry wider = TwoLandsAndABridge();
    wider.AddBoxTop({30, -0.5f, 0}, {10, 1, 10});
    ASSERT_TRUE(NavWorld().BuildCached(TwoLandsAndABridge(), {}, file));
    const std::string good = ReadFile(file);
    ASSERT_GT(good.size(), 64u);
    std::string flipped = good;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x20);
    std::string otherFormat = good;
    otherFormat[8] = static_cast<char>(otherFormat[8] + 1);

    struct Case {
        const char* name;
        std::string bytes;  // what lies in the file
        const char* why;
    };
    const Case cases[] = {
        {"empty", "", "cut short"},
        {"cut short", good.substr(0, 20), "cut short"},
        {"cut in the mesh", good.substr(0, good.size() - 100), "damaged"},
        {"a byte flipped", flipped, "damaged"},
        {"not a cache", std::string(200, 'x'), "not a navigation mesh cache"},
        {"another format", otherFormat, "format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(file, c.bytes);
        LogCapture log;
        NavAgent& agent = Agent({-4, 0, 3});
        ASSERT_TRUE(nav.BuildCached(TwoLandsAndABridge(), {}, file));
        EXPECT_EQ(log.Count(LogLevel::Warning, "Navmesh cache"), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.why));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, file));
        EXPECT_TRUE(nav.Reachable({-4, 0, 3}, {24, 0, -3}, 0.5f));
        EXPECT_TRUE(agent.SetDestination({24, 0, -3}));
        EXPECT_EQ(ReadFile(file), good) << "written again whole";
        scene.Destroy(&agent.GetNode());
        scene.FlushDestroyed();
    }

    // The ground changed under a good file: stale, built for the new ground.
    LogCapture log;
    ASSERT_TRUE(nav.BuildCached(wider, {}, file));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Navmesh cache"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "other ground"));
    EXPECT_TRUE(nav.Reachable({-4, 0, 3}, {34, 0, 0}, 0.5f)) << "the new land is on the mesh";
    EXPECT_NE(ReadFile(file), good);
    std::filesystem::remove_all(folder);
}

}  // namespace
