// The camera rig behind the hero: once at rest it is left alone, but whatever
// moves it, turns it or changes what it looks at still brings it back to the
// framing it keeps.
#include "platform/SceneTestSupport.h"
#include "platform/scene/Node.h"
#include "player/CameraFollow.h"

#include <gtest/gtest.h>

namespace {

using platform::Node;
using platform::Quaternion;
using platform::Vector3;

constexpr float Step = 1.0f / 60.0f;

struct Rig {
    platform::Scene scene;
    Node* hero = scene.CreateNode("hero");
    Node* holder = scene.CreateNode("holder");
    Node* camera = scene.CreateNode("camera", holder);
    Node* other = scene.CreateNode("other");
    game::CameraFollow& follow = camera->AddComponent<game::CameraFollow>();

    Rig() {
        hero->SetPosition({5, 0, 5});
        // Placed the same way as the hero, so its world values are as fresh as his.
        other->SetPosition({-4, 0, 9});
        follow.target = hero;
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Step); ++i) testsupport::Frame(scene, Step);
    }
    void ExpectFraming(const char* what) const {
        const Vector3 want = follow.target->Position() + follow.offset;
        EXPECT_NEAR(Vector3::Distance(camera->Position(), want), 0.0f, 1e-3f) << what;
        const Vector3 look = (follow.target->Position() + follow.lookOffset - camera->Position()).Normalized();
        EXPECT_NEAR(Vector3::Distance(camera->Forward(), look), 0.0f, 1e-4f) << what;
    }
};

TEST(CameraFollow, AtRestStillAnswersToWhatMovesIt) {
    struct Case {
        const char* what;
        void (*change)(Rig&);
    } cases[] = {
        {"the hero walks on", [](Rig& r) { r.hero->SetPosition(r.hero->Position() + Vector3{3, 0, -2}); }},
        {"the rig is turned from outside", [](Rig& r) { r.camera->SetRotation(Quaternion::Euler(0, 90, 0)); }},
        {"the rig is moved from outside", [](Rig& r) { r.camera->SetPosition(r.camera->Position() + Vector3{0, 0, 2}); }},
        {"it looks at a higher point", [](Rig& r) { r.follow.lookOffset = {0, 3, 0}; }},
        {"what it hangs from turns", [](Rig& r) { r.holder->SetRotation(Quaternion::Euler(0, 30, 0)); }},
        {"it is snapped where it stands", [](Rig& r) { r.follow.Snap(); }},
        {"it follows someone else", [](Rig& r) { r.follow.target = r.other; }},
        {"the hero is carried by what he stands on",
         [](Rig& r) {
             Node* raft = r.scene.CreateNode("raft");
             r.hero->SetParent(raft);
             raft->SetPosition({0, 0, 4});
         }},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.Seconds(3);
        rig.ExpectFraming("at rest");
        c.change(rig);
        rig.Seconds(3);
        rig.ExpectFraming(c.what);
    }
}

}  // namespace
