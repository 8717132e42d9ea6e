#pragma once

#include "platform/render/ModelPart.h"
#include "platform/sdl/Gl.h"
#include "platform/sdl/PrimitiveMeshes.h"
#include "platform/sdl/View.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Scene;
}

namespace platform::sdl {

// Draws the 3D world: every active, visible Model as lit flat-shaded primitives
// (one instanced draw per shape, opaque first, see-through after), soft blob
// shadows under the models that cast them, and the particles of every particle
// system. Reads the scene only.
class SceneRenderer {
public:
    bool Init(std::string& error);
    void Shutdown();
    void Draw(Scene& scene, const View& view);

    struct Stats {
        int models = 0;
        int instances = 0;
        int particles = 0;
        int drawCalls = 0;
    };
    const Stats& LastStats() const { return stats; }

    // Models drawn on their own into the current viewport (a widget's rectangle):
    // each entry is a model-to-world matrix, its parts and a tint.
    struct InsetModel {
        Mat4 toWorld;
        const ModelParts* parts = nullptr;
        Color tint{1, 1, 1, 1};
    };
    void DrawInset(const std::vector<InsetModel>& models, const Mat4& viewProjection, Vector3 eye);

    // The light, pointing from the scene towards the sun.
    static Vector3 DefaultLight() { return Vector3{-0.45f, 0.85f, -0.35f}.Normalized(); }
    Vector3 lightDirection = DefaultLight();  // towards the sun, normalised

private:
    struct Instance {
        float matrix[16];
        float size[4];   // part size; w = 1 for capsules
        float color[4];
    };
    using Batch = std::array<std::vector<Instance>, PrimitiveMeshes::ShapeCount>;
    void Collect(Scene& scene, const View& view);
    void AddParts(Batch& solid, Batch& seeThrough, const Mat4& toWorld, const ModelParts& parts, const Color& tint);
    void DrawBatch(const Batch& batch, int mode);

    GLuint program = 0;
    GLuint vao = 0;
    GLuint instanceBuffer = 0;
    std::array<GLuint, PrimitiveMeshes::ShapeCount> meshBuffers{};
    std::array<GLsizei, PrimitiveMeshes::ShapeCount> meshCounts{};
    GLint uViewProjection = -1, uCamera = -1, uLight = -1, uFog = -1, uFogColor = -1, uMode = -1;
    Batch opaque, transparent, shadows, insetOpaque, insetTransparent;
    Stats stats;
};

}  // namespace platform::sdl
