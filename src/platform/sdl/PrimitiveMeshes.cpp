#include "platform/sdl/PrimitiveMeshes.h"

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>

namespace platform::sdl {

namespace {

struct Builder {
    std::vector<float>& out;
    void Vertex(Vector3 p, float w = 0.0f) {
        out.insert(out.end(), {p.x, p.y, p.z, w});
    }
    void Triangle(Vector3 a, Vector3 b, Vector3 c, float w = 0.0f) {
        // A cap's last ring closes on its pole: half of each quad there has no area.
        if (Vector3::Cross(b - a, c - a).SqrMagnitude() < 1e-12f) return;
        Vertex(a, w);
        Vertex(b, w);
        Vertex(c, w);
    }
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float w = 0.0f) {
        Triangle(a, b, c, w);
        Triangle(a, c, d, w);
    }
};

void MakeBox(Builder b) {
    const float h = 0.5f;
    Vector3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}};
    b.Quad(p[0], p[1], p[2], p[3]);  // -z
    b.Quad(p[5], p[4], p[7], p[6]);  // +z
    b.Quad(p[4], p[0], p[3], p[7]);  // -x
    b.Quad(p[1], p[5], p[6], p[2]);  // +x
    b.Quad(p[3], p[2], p[6], p[7]);  // +y
    b.Quad(p[4], p[5], p[1], p[0]);  // -y
}

// An icosphere: even facets everywhere read better flat-shaded than a UV sphere's
// slivers at the poles.
void MakeSphere(Builder b, int subdivisions) {
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vector3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (auto& p : v) p = p.Normalized();
    std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                             {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                             {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                             {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (int s = 0; s < subdivisions; ++s) {
        std::map<std::pair<int, int>, int> mid;
        auto middle = [&](int a, int c) {
            auto key = std::minmax(a, c);
            auto it = mid.find(key);
            if (it != mid.end()) return it->second;
            v.push_back(((v[a] + v[c]) * 0.5f).Normalized());
            int index = static_cast<int>(v.size()) - 1;
            mid[key] = index;
            return index;
        };
        std::vector<std::array<int, 3>> next;
        for (auto f : faces) {
            int ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
            next.push_back({f[0], ab, ca});
            next.push_back({f[1], bc, ab});
            next.push_back({f[2], ca, bc});
            next.push_back({ab, bc, ca});
        }
        faces = std::move(next);
    }
    for (auto f : faces) b.Triangle(v[f[0]] * 0.5f, v[f[1]] * 0.5f, v[f[2]] * 0.5f);
}

Vector3 Ring(float angle, float radius, float y) { return {std::cos(angle) * radius, y, std::sin(angle) * radius}; }

void MakeCylinder(Builder b, int segments) {
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * Mathf::Pi * i / segments, a1 = 2 * Mathf::Pi * (i + 1) / segments;
        Vector3 t0 = Ring(a0, 0.5f, 0.5f), t1 = Ring(a1, 0.5f, 0.5f);
        Vector3 d0 = Ring(a0, 0.5f, -0.5f), d1 = Ring(a1, 0.5f, -0.5f);
        b.Quad(d0, d1, t1, t0);
        b.Triangle({0, 0.5f, 0}, t0, t1);
        b.Triangle({0, -0.5f, 0}, d1, d0);
    }
}

void MakeCone(Builder b, int segments) {
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * Mathf::Pi * i / segments, a1 = 2 * Mathf::Pi * (i + 1) / segments;
        Vector3 d0 = Ring(a0, 0.5f, -0.5f), d1 = Ring(a1, 0.5f, -0.5f);
        b.Triangle(d0, d1, {0, 0.5f, 0});
        b.Triangle({0, -0.5f, 0}, d1, d0);
    }
}

void MakeCapsule(Builder b, int segments, int capRings) {
    // Two hemispheres of a unit-diameter sphere; the shader moves each cap apart by
    // the straight part's length, which also stretches the band between them.
    auto point = [](float around, float up) {
        return Vector3{std::cos(around) * std::cos(up) * 0.5f, std::sin(up) * 0.5f, std::sin(around) * std::cos(up) * 0.5f};
    };
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * Mathf::Pi * i / segments, a1 = 2 * Mathf::Pi * (i + 1) / segments;
        for (int r = 0; r < capRings; ++r) {
            float u0 = Mathf::Pi * 0.5f * r / capRings, u1 = Mathf::Pi * 0.5f * (r + 1) / capRings;
            // Upper cap.
            b.Quad(point(a0, u0), point(a1, u0), point(a1, u1), point(a0, u1), 1.0f);
            // Lower cap, mirrored.
            b.Quad(point(a0, -u1), point(a1, -u1), point(a1, -u0), point(a0, -u0), -1.0f);
        }
        // The straight band: its top edge moves with the upper cap, its bottom with the lower.
        Vector3 e0 = point(a0, 0), e1 = point(a1, 0);
        b.Vertex(e0, -1.0f);
        b.Vertex(e1, -1.0f);
        b.Vertex(e1, 1.0f);
        b.Vertex(e0, -1.0f);
        b.Vertex(e1, 1.0f);
        b.Vertex(e0, 1.0f);
    }
}

void MakeTorus(Builder b, int segments, int sides) {
    const float major = 0.35f, minor = 0.15f;
    auto point = [&](float u, float v) {
        float r = major + minor * std::cos(v);
        return Vector3{std::cos(u) * r, std::sin(u) * r, std::sin(v) * 0.5f};
    };
    for (int i = 0; i < segments; ++i) {
        float u0 = 2 * Mathf::Pi * i / segments, u1 = 2 * Mathf::Pi * (i + 1) / segments;
        for (int j = 0; j < sides; ++j) {
            float v0 = 2 * Mathf::Pi * j / sides, v1 = 2 * Mathf::Pi * (j + 1) / sides;
            b.Quad(point(u0, v0), point(u1, v0), point(u1, v1), point(u0, v1));
        }
    }
}

void MakePlane(Builder b) { b.Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}); }

// Turns every triangle of a closed shape so that cross(b - a, c - a) points out
// of the shape. `inside` gives, for a point on the surface, a point inside the
// solid beneath it.
template <typename Inside>
void TurnOutward(std::vector<float>& v, Inside inside) {
    for (size_t t = 0; t + 12 <= v.size(); t += 12) {
        // The capsule's caps move apart by their w, so its band is flat until the
        // shader stretches it: judge each corner where a stretched capsule has it.
        auto corner = [&](size_t i) {
            const float* c = &v[t + i * 4];
            return Vector3{c[0], c[1] + c[3] * 0.25f, c[2]};
        };
        Vector3 a = corner(0), b = corner(1), c = corner(2);
        Vector3 centre = (a + b + c) * (1.0f / 3.0f);
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), centre - inside(centre)) < 0.0f) {
            std::swap_ranges(v.begin() + static_cast<std::ptrdiff_t>(t + 4), v.begin() + static_cast<std::ptrdiff_t>(t + 8),
                             v.begin() + static_cast<std::ptrdiff_t>(t + 8));
        }
    }
}

}  // namespace

PrimitiveMeshes::PrimitiveMeshes() {
    // Finest to coarsest; each step keeps the outline of a part within about a
    // pixel of the round shape at the sizes SceneRenderer gives that level.
    struct Round {
        int sphere, segments, capRings, torusSides;
    };
    constexpr Round Steps[Levels] = {{2, 14, 4, 8}, {1, 10, 2, 6}, {0, 6, 1, 4}};
    for (int level = 0; level < Levels; ++level) {
        auto mesh = [&](PrimitiveShape shape) -> std::vector<float>& {
            return vertices[static_cast<size_t>(shape)][static_cast<size_t>(level)];
        };
        const Round& r = Steps[level];
        MakeBox({mesh(PrimitiveShape::Box)});
        MakeSphere({mesh(PrimitiveShape::Sphere)}, r.sphere);
        MakeCapsule({mesh(PrimitiveShape::Capsule)}, r.segments, r.capRings);
        MakeCylinder({mesh(PrimitiveShape::Cylinder)}, r.segments);
        MakeCone({mesh(PrimitiveShape::Cone)}, r.segments);
        MakeTorus({mesh(PrimitiveShape::Torus)}, r.segments + r.segments / 3, r.torusSides);
        MakePlane({mesh(PrimitiveShape::Plane)});

        auto centre = [](Vector3) { return Vector3{}; };
        for (PrimitiveShape shape :
             {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Cylinder, PrimitiveShape::Cone})
            TurnOutward(mesh(shape), centre);
        // Either cap's centre, or the axis beside the band.
        TurnOutward(mesh(PrimitiveShape::Capsule), [](Vector3 p) {
            return Vector3{0, std::clamp(p.y, -0.25f, 0.25f), 0};
        });
        // The middle of the tube nearest the point.
        TurnOutward(mesh(PrimitiveShape::Torus), [](Vector3 p) {
            Vector3 around{p.x, p.y, 0};
            float r = around.Magnitude();
            return r > 0 ? around * (0.35f / r) : Vector3{};
        });
    }
}

}  // namespace platform::sdl
