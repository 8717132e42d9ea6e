// The preview model: placed by its form's offset facing the viewer, turning only
// as an evolution preview that has been let go.
#include "platform/SceneTestSupport.h"

#include "data/MonsterData.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/Monster3DView.h"

#include <gtest/gtest.h>

namespace {

using game::Monster3DView;
using game::TypeView3D;
using platform::Vector3;

// Sets up a bare scene with one preview model under a parent, and a species whose two forms have
// different offsets, so that the position alone tells which form was placed. The tests spawn
// first, then set the rotation fields, and move time by stepping frames themselves.
struct Stage {
    platform::Scene scene;
    platform::Node* holder = scene.CreateNode("Stage");
    Monster3DView& view = scene.CreateNode("Tame", holder)->AddComponent<Monster3DView>();
    game::MonsterData species;

    Stage() {
        species.monsterInfoE1.pos3DView = {0.0f, -0.5f, 0.25f};
        species.monsterInfoE2.pos3DView = {0.0f, -1.0f, 0.5f};
        view.speedRotate = 180.0f;
    }
};

TEST(Monster3DViewTest, EachSpawnPlacesTheFormAtItsOffsetStandingStill) {
    Stage s;
    // The model starts turned by 70 degrees and free to rotate, so the values checked below show
    // that spawning resets both.
    s.view.GetNode().SetLocalRotation(platform::Quaternion::Euler({0, 70, 0}));
    s.view.canRotate = true;
    // True places the second form's offset and false, further down, the first form's.
    s.view.OnSpawnTame(s.species, true);
    EXPECT_FALSE(s.view.canRotate);
    EXPECT_EQ(s.view.GetNode().LocalPosition(), (Vector3{0.0f, -1.0f, 0.5f}));
    EXPECT_NEAR(s.view.GetNode().LocalRotation().EulerAngles().y, 0.0f, 1e-3f);

    s.view.OnSpawnFishing(s.species, false);
    EXPECT_EQ(s.view.GetNode().LocalPosition(), (Vector3{0.0f, -0.5f, 0.25f}));
    // A treasure has no form, so the model goes back to the origin from the offset the last spawn
    // left.
    s.view.OnSpawnTreasure();
    EXPECT_EQ(s.view.GetNode().LocalPosition(), (Vector3{}));
}

TEST(Monster3DViewTest, OnlyAnEvolvePreviewThatMayRotateTurnsAtASixthOfItsSpeed) {
    struct Case {
        TypeView3D type;
        bool canRotate;
        float degrees;  // after one second
    };
    for (Case c : {Case{TypeView3D::Evolve, true, 30.0f}, Case{TypeView3D::Evolve, false, 0.0f},
                   Case{TypeView3D::Tame, true, 0.0f}}) {
        Stage s;
        // Spawning clears canRotate, so the type and the flag have to be set after it.
        s.view.OnSpawnTame(s.species, false);
        s.view.typeView3D = c.type;
        s.view.canRotate = c.canRotate;
        // Sixty frames of a sixtieth make one second, and 180 degrees a second divided by 6 gives
        // the 30 expected.
        for (int i = 0; i < 60; ++i) testsupport::Frame(s.scene, 1.0f / 60.0f);
        EXPECT_NEAR(s.view.Turned(), c.degrees, 0.01f) << static_cast<int>(c.type) << " " << c.canRotate;
        EXPECT_NEAR(s.view.GetNode().LocalRotation().EulerAngles().y, c.degrees, 0.05f);
        EXPECT_EQ(s.view.GetNode().LocalPosition(), (Vector3{0.0f, -0.5f, 0.25f})) << "turns in place";
    }
}

}  // namespace
