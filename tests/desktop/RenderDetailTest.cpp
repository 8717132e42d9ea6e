// The renderer's meshes and the choice between their levels of detail: pure
// geometry, no window needed.
#include "platform/sdl/MeshDetail.h"
#include "platform/sdl/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace platform;
using namespace platform::sdl;

namespace {

struct Triangle {
    Vector3 a, b, c;
    Vector3 Normal() const { return Vector3::Cross(b - a, c - a); }
    Vector3 Centre() const { return (a + b + c) * (1.0f / 3.0f); }
};

// Corners where a capsule stretched to twice its width has them (its caps move
// apart by w), so every shape is a plain solid.
std::vector<Triangle> Triangles(const std::vector<float>& v) {
    std::vector<Triangle> out;
    for (size_t t = 0; t + 12 <= v.size(); t += 12) {
        auto at = [&](size_t i) {
            const float* c = &v[t + i * 4];
            return Vector3{c[0], c[1] + c[3] * 0.25f, c[2]};
        };
        out.push_back({at(0), at(1), at(2)});
    }
    return out;
}

constexpr PrimitiveShape Round[] = {PrimitiveShape::Sphere, PrimitiveShape::Capsule, PrimitiveShape::Cylinder,
                                     PrimitiveShape::Cone, PrimitiveShape::Torus};

}  // namespace

TEST(PrimitiveMeshes, EveryLevelIsWholeAndTurnedOutward) {
    const PrimitiveMeshes meshes;
    for (int shape = 0; shape < PrimitiveMeshes::ShapeCount; ++shape) {
        const auto s = static_cast<PrimitiveShape>(shape);
        for (int level = 0; level < PrimitiveMeshes::Levels; ++level) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << " level " << level);
            const auto triangles = Triangles(meshes.Of(s, level));
            ASSERT_FALSE(triangles.empty());
            for (const Triangle& t : triangles) {
                const Vector3 n = t.Normal();
                // A triangle without area costs a vertex shader run for nothing.
                ASSERT_GT(n.Magnitude(), 1e-6f);
                if (s == PrimitiveShape::Plane) continue;
                // Culling drops the faces turned away: an inward one would be a hole.
                Vector3 inside{};
                if (s == PrimitiveShape::Torus) {
                    const Vector3 c = t.Centre();
                    const float r = std::sqrt(c.x * c.x + c.y * c.y);
                    inside = Vector3{c.x, c.y, 0} * (0.35f / r);
                }
                ASSERT_GT(Vector3::Dot(n, t.Centre() - inside), 0.0f);
            }
        }
    }
}

TEST(PrimitiveMeshes, CoarserLevelsHaveFewerFacetsWhereTheShapeIsRound) {
    const PrimitiveMeshes meshes;
    for (PrimitiveShape s : Round) {
        for (int level = 1; level < PrimitiveMeshes::Levels; ++level)
            EXPECT_LT(meshes.Of(s, level).size(), meshes.Of(s, level - 1).size()) << static_cast<int>(s) << " " << level;
    }
    for (PrimitiveShape s : {PrimitiveShape::Box, PrimitiveShape::Plane})
        EXPECT_EQ(meshes.Of(s, PrimitiveMeshes::Levels - 1), meshes.Of(s, 0));
}

// At the biggest size a level is picked for, its flat facets must sit close
// enough to the round surface that the outline does not visibly change.
TEST(PrimitiveMeshes, ACoarseLevelStaysWithinAPixelAndAHalfOfTheRoundShape) {
    const PrimitiveMeshes meshes;
    const float largest[] = {MeshDetail::FinestFrom, MeshDetail::MiddleFrom};  // radius in pixels, levels 1 and 2
    for (int level = 1; level < PrimitiveMeshes::Levels; ++level) {
        const float radiusPixels = largest[level - 1];
        float sphereGap = 0, cylinderGap = 0;
        for (const Triangle& t : Triangles(meshes.Of(PrimitiveShape::Sphere, level))) {
            const Vector3 n = t.Normal().Normalized();
            sphereGap = std::max(sphereGap, 0.5f - Vector3::Dot(n, t.a));
        }
        for (const Triangle& t : Triangles(meshes.Of(PrimitiveShape::Cylinder, level))) {
            const Vector3 n = t.Normal().Normalized();
            if (std::abs(n.y) > 0.5f) continue;  // the flat ends are exact
            cylinderGap = std::max(cylinderGap, 0.5f - Vector3::Dot(n, t.a));
        }
        EXPECT_LE(sphereGap / 0.5f * radiusPixels, 1.5f) << "sphere level " << level;
        EXPECT_LE(cylinderGap / 0.5f * radiusPixels, 1.5f) << "cylinder level " << level;
    }
}

TEST(MeshDetail, PicksTheLevelFromThePixelsAPartSpans) {
    View view;  // at the origin, looking along +z
    view.fieldOfView = 40.0f;
    view.screenSize = {540, 960};
    view.Finish();
    const MeshDetail detail(view);
    // One world unit at distance d spans 960 / 2 / tan(20 deg) / d pixels: a unit
    // sphere's radius is 659 / d pixels, so the finest ends near d = 37 and the
    // middle near d = 110.
    struct Case {
        const char* what;
        PrimitiveShape shape;
        Vector3 at;
        Vector3 scale;
        Vector3 size;
        int level;
    } cases[] = {
        {"near sphere", PrimitiveShape::Sphere, {0, 0, 10}, {1, 1, 1}, {1, 1, 1}, 0},
        {"middle distance", PrimitiveShape::Sphere, {0, 0, 60}, {1, 1, 1}, {1, 1, 1}, 1},
        {"off to the side, same depth", PrimitiveShape::Cylinder, {40, 0, 60}, {1, 1, 1}, {1, 1, 1}, 1},
        {"far away", PrimitiveShape::Cone, {0, 0, 200}, {1, 1, 1}, {1, 1, 1}, 2},
        {"far but scaled up by its node", PrimitiveShape::Sphere, {0, 0, 200}, {10, 10, 10}, {1, 1, 1}, 0},
        {"far but long: its longest side counts", PrimitiveShape::Capsule, {0, 0, 60}, {1, 1, 1}, {0.1f, 4, 0.1f}, 0},
        {"mirrored by a negative scale", PrimitiveShape::Torus, {0, 0, 60}, {-1, 1, 1}, {1, 1, 1}, 1},
        {"boxes have one mesh", PrimitiveShape::Box, {0, 0, 200}, {1, 1, 1}, {1, 1, 1}, 0},
        {"planes have one mesh", PrimitiveShape::Plane, {0, 0, 200}, {1, 1, 1}, {1, 1, 1}, 0},
        {"behind the eye", PrimitiveShape::Sphere, {0, 0, -200}, {1, 1, 1}, {1, 1, 1}, 0},
        {"around the eye", PrimitiveShape::Sphere, {0, 0, 0.2f}, {1, 1, 1}, {1, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        const Mat4 world = Mat4::Trs(c.at, Quaternion::Euler(0, 30, 0), c.scale);
        EXPECT_EQ(detail.Level(c.shape, world, c.size), c.level) << c.what;
    }
}

TEST(MeshDetail, FollowsTheViewItIsMadeFrom) {
    // The same part, seen from a view turned to look along +x and pulled back.
    View view;
    view.eye = {-100, 0, 0};
    view.rotation = Quaternion::LookRotation({1, 0, 0});
    view.screenSize = {540, 960};
    view.fieldOfView = 40.0f;
    view.Finish();
    const Mat4 world = Mat4::Trs({0, 0, 0}, Quaternion{}, {1, 1, 1});
    EXPECT_EQ(MeshDetail(view).Level(PrimitiveShape::Sphere, world, {1, 1, 1}), 1);
    view.screenSize = {270, 480};  // a smaller target: the same part spans half the pixels
    EXPECT_EQ(MeshDetail(view).Level(PrimitiveShape::Sphere, world, {1, 1, 1}), 2);
}
