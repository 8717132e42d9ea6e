// The arrow to the fighting: hidden while its target is on screen, against the
// edge on the target's side while it is not.
#include "e2e/GameFixture.h"

#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "player/CameraFollow.h"

#include <algorithm>
#include <cmath>
#include "world/WaypointEnemy.h"

namespace {

using platform::Vector3;

class Waypoint : public testsupport::GameFixture {
protected:
    // The game's arrow, turned from the fighting to a mark of the test's own.
    void AimAtMark() {
        arrow = game->GetScene().FindObjectOfType<game::WaypointEnemy>(true);
        ASSERT_NE(arrow, nullptr);
        arrow->nearestBattle = false;
        mark = game->GetScene().CreateNode("mark");
        arrow->target = platform::NodeRef(mark);
    }
    game::WaypointEnemy* arrow = nullptr;
    platform::Node* mark = nullptr;
};

TEST_F(Waypoint, PointsFromTheScreenEdgeAtWhatIsOutOfSight) {
    Start();
    Frames(2);
    const auto* fighting = game->GetScene().FindObjectOfType<game::WaypointEnemy>(true);
    ASSERT_NE(fighting, nullptr);
    EXPECT_FALSE(fighting->ArrowShown()) << "the tutorial battle is in sight at the start";

    ASSERT_NO_FATAL_FAILURE(AimAtMark());
    const platform::Node& cam = Gc().mainCam->GetNode();
    const Vector3 right = cam.Rotation() * Vector3::Right();
    const float w = 540, h = 960;
    struct Case {
        const char* name;
        Vector3 at;
        bool shown;
        float x;           // expected pixel, or < 0: anywhere inside the margins
        float angle;       // degrees, y up; < 0: not checked
    };
    const Vector3 ahead = HeroPosition();
    const Case cases[] = {
        {"beside the hero", ahead + Vector3{1, 0, 0}, false, -1, -1},
        {"far right", ahead + right * 60.0f, true, w - 50, 0},
        {"far left", ahead - right * 60.0f, true, 50, 180},
        {"straight behind the camera", cam.Position() - cam.Forward() * 10.0f + Vector3{0, -3, 0}, true, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mark->SetPosition(c.at);
        Frames(30);
        EXPECT_EQ(arrow->ArrowShown(), c.shown);
        EXPECT_EQ(arrow->img->GetNode().ActiveSelf(), c.shown);
        if (!c.shown) continue;
        const Vector3 p = arrow->ScreenPoint();
        EXPECT_GE(p.x, 50.0f);
        EXPECT_LE(p.x, w - 50.0f);
        EXPECT_GE(p.y, 50.0f);
        EXPECT_LE(p.y, h - 50.0f);
        if (c.x >= 0) {
            EXPECT_NEAR(p.x, c.x, 0.5f);
        }
        if (c.angle >= 0) {
            float turned = arrow->GetNode().LocalRotation().EulerAngles().z;
            float diff = std::fmod(std::abs(turned - c.angle) + 360.0f, 360.0f);
            EXPECT_LT(std::min(diff, 360.0f - diff), 15.0f) << "turned " << turned;
        }
    }
}

// The place stays, the camera goes past it: the arrow moves to the other edge.
TEST_F(Waypoint, FollowsTheCameraPastAPlaceThatStays) {
    Start();
    ASSERT_NO_FATAL_FAILURE(AimAtMark());
    platform::Node& cam = Gc().mainCam->GetNode();
    auto* follow = cam.GetComponent<game::CameraFollow>();
    ASSERT_NE(follow, nullptr);
    // The camera frames a stand-in for the hero, so it can be sent anywhere.
    platform::Node* standIn = game->GetScene().CreateNode("standIn");
    standIn->SetPosition(HeroPosition());
    follow->target = standIn;
    const Vector3 right = cam.Rotation() * Vector3::Right();
    mark->SetPosition(HeroPosition() + right * 60.0f);
    Frames(60);
    ASSERT_TRUE(arrow->ArrowShown());
    EXPECT_NEAR(arrow->ScreenPoint().x, 540 - 50, 0.5f) << "the place is off to the right";

    standIn->SetPosition(mark->Position() + right * 60.0f);
    Frames(60);
    ASSERT_TRUE(arrow->ArrowShown());
    EXPECT_NEAR(arrow->ScreenPoint().x, 50, 0.5f) << "the camera went past it: it is off to the left";
    standIn->SetPosition(mark->Position());
    Frames(60);
    EXPECT_FALSE(arrow->ArrowShown()) << "the camera came to it";
}

// Once turned all the way it is left alone, yet whatever turns it or asks for
// another turn brings it round again.
TEST_F(Waypoint, ATurnedArrowStillAnswersToWhatTurnsIt) {
    Start();
    ASSERT_NO_FATAL_FAILURE(AimAtMark());
    const platform::Node& cam = Gc().mainCam->GetNode();
    const Vector3 right = cam.Rotation() * Vector3::Right();
    auto turned = [&] {
        const float z = arrow->GetNode().LocalRotation().EulerAngles().z;
        return std::fmod(z + 360.0f, 360.0f);
    };
    auto near = [](float angle, float want) {
        const float diff = std::fmod(std::abs(angle - want), 360.0f);
        return std::min(diff, 360.0f - diff) < 1.0f;
    };
    mark->SetPosition(HeroPosition() + right * 60.0f);
    Frames(600);  // long past the last change a glide can make
    ASSERT_TRUE(near(turned(), 0)) << "turned " << turned();

    arrow->GetNode().SetLocalRotation(platform::Quaternion::Euler(0, 0, 90));
    Frames(600);
    EXPECT_TRUE(near(turned(), 0)) << "turned from outside, it comes back: " << turned();

    mark->SetPosition(HeroPosition() - right * 60.0f);
    Frames(600);
    EXPECT_TRUE(near(turned(), 180)) << "the place went to the other side: " << turned();
}

}  // namespace
