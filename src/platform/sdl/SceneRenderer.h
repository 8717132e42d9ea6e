#pragma once

#include "platform/render/ModelPart.h"
#include "platform/sdl/Gl.h"
#include "platform/sdl/MeshDetail.h"
#include "platform/sdl/PrimitiveMeshes.h"
#include "platform/sdl/View.h"

#include <array>
#include <cstdint>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Model;
class ParticleSystem;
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
    // The solid pieces, then (after whatever the caller puts behind them, such as
    // the sky) the shadows and see-through pieces of the same frame.
    void DrawSolid(Scene& scene, const View& view);
    void DrawSeeThrough();
    void Draw(Scene& scene, const View& view);  // both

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
    void DrawInset(const std::vector<InsetModel>& models, const View& view);

    // The light, pointing from the scene towards the sun.
    static Vector3 DefaultLight() { return Vector3{-0.45f, 0.85f, -0.35f}.Normalized(); }
    Vector3 lightDirection = DefaultLight();  // towards the sun, normalised

private:
    struct Instance {
        float matrix[16];
        float size[4];   // part size; w = 1 for capsules
        float color[4];
        float normal[12];  // three columns (and a pad each) carrying normals into the world
    };
    // One mesh per shape and level of detail.
    static constexpr size_t MeshCount = PrimitiveMeshes::ShapeCount * PrimitiveMeshes::Levels;
    static constexpr size_t MeshOf(PrimitiveShape shape, int level) {
        return static_cast<size_t>(shape) * PrimitiveMeshes::Levels + static_cast<size_t>(level);
    }
    // Instances by mesh, and where each mesh's run starts in the frame's upload.
    struct Batch {
        std::array<std::vector<Instance>, MeshCount> lists;
        std::array<size_t, MeshCount> first{};
        void Clear();
    };
    // Which faces of the closed shapes to draw: those turned to the viewer, the
    // same for a mirrored placement, or all (see-through pieces).
    enum class Faces { Front, Mirrored, Both };
    void Collect(Scene& scene, const View& view);
    void SortNearFirst(std::vector<Instance>& list, Vector3 eye);
    void AddParts(Batch& solid, Batch& mirrored, Batch& seeThrough, const Mat4& toWorld, const ModelParts& parts,
                  const Color& tint, const MeshDetail& detail);
    void Upload(std::initializer_list<Batch*> batches);
    void BeginDraw(const Mat4& viewProjection, Vector3 eye, Vector3 light, Vector2 fog, const Color& fogColor);
    void DrawBatch(const Batch& batch, int drawMode, Faces faces);

    GLuint program = 0;
    GLuint vao = 0;
    GLuint instanceBuffer = 0;
    std::array<GLuint, MeshCount> meshBuffers{};
    std::array<GLsizei, MeshCount> meshCounts{};
    GLint uViewProjection = -1, uCamera = -1, uLight = -1, uFog = -1, uFogColor = -1, uMode = -1;
    Batch opaque, mirrored, transparent, shadows, insetOpaque, insetMirrored, insetTransparent;
    std::vector<Instance> packed, sorted;
    std::vector<std::pair<float, uint32_t>> order;
    // Kept between frames so a frame does not allocate them again.
    std::vector<Model*> models;
    std::vector<ParticleSystem*> systems;
    int mode = -1;  // the draw mode last given to the shader
    Stats stats;
};

}  // namespace platform::sdl
