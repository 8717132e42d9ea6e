/*
 * Turns a scene's models, particles and blob shadows into instance records sorted into lists by
 * mesh, then draws each non-empty list with one instanced call. A frame runs in two halves that
 * share one upload: the first gathers, sorts, uploads and draws the solid pieces, the second
 * blends shadows and see-through pieces from the same buffer, so a caller can fill in the sky
 * between them. Insets take the same path with batches of their own, but they overwrite the shared
 * instance buffer and uniforms, so they must not come between the two halves.
 */
#include "platform/sdl/SceneRenderer.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace platform::sdl {

namespace {

// Each vertex carries its facet's normal and each instance the matrix that
// turns normals into the world, so the vertex shader lights the whole facet at
// once: the normal is the same for every pixel of it, and finding it per pixel
// (through screen derivatives) made every pixel of the world pay for it.
const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 iColumn0;
layout(location = 2) in vec4 iColumn1;
layout(location = 3) in vec4 iColumn2;
layout(location = 4) in vec4 iColumn3;
layout(location = 5) in vec4 iSize;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 aNormal;
layout(location = 8) in vec4 iNormal0;
layout(location = 9) in vec4 iNormal1;
layout(location = 10) in vec4 iNormal2;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec3 uLight;
uniform int uMode;
out vec3 vWorld;
flat out vec4 vColor;
out vec2 vLocal;
void main() {
    vec3 s = iSize.xyz;
    vec3 p;
    vec3 stretch = s;  // how the unit shape is scaled, before the instance's matrix
    if (iSize.w > 0.5) {
        // Capsule: round caps of the thinner width, the rest is the straight part.
        float cap = min(min(s.x, s.z), s.y);
        float straight = max(0.0, s.y - cap) * 0.5;
        p = vec3(aPosition.x * s.x, aPosition.y * cap + aPosition.w * straight, aPosition.z * s.z);
        stretch.y = cap;
    } else {
        p = aPosition.xyz * s;
    }
    vec4 world = mat4(iColumn0, iColumn1, iColumn2, iColumn3) * vec4(p, 1.0);
    vWorld = world.xyz;
    vLocal = aPosition.xz;
    gl_Position = uViewProjection * world;
    if (uMode == 1) {
        vColor = iColor;
        return;
    }
    // A normal goes through the inverse of the scaling; a size of 0 flattens the
    // shape onto the faces across that axis.
    vec3 safe = sign(stretch) * max(abs(stretch), vec3(1e-6)) + vec3(equal(stretch, vec3(0.0))) * 1e-6;
    vec3 n = mat3(iNormal0.xyz, iNormal1.xyz, iNormal2.xyz) * (aNormal.xyz / safe);
    float length2 = dot(n, n);
    n = length2 > 0.0 ? n * inversesqrt(length2) : vec3(0.0, 1.0, 0.0);
    // Turned towards the camera: planes and thin parts are seen from both sides.
    // The side a flat facet shows is the same from each of its points.
    if (dot(n, uCamera - world.xyz) < 0.0) n = -n;
    float sun = max(dot(n, uLight), 0.0);
    vec3 ambient = mix(vec3(0.33, 0.31, 0.31), vec3(0.5, 0.54, 0.62), n.y * 0.5 + 0.5);
    vColor = vec4(iColor.rgb * (ambient + vec3(0.7, 0.66, 0.58) * sun), iColor.a);
}
)";

// In mode 1 vLocal runs -0.5..0.5 over the plane, so d is 1 at the middle of an edge and about
// 1.41 in a corner: the disc is full up to 0.45, fades to nothing at 1, and the corners are
// discarded. In mode 0 the fog share is squared to come in gently: with a range of 35 to 100, a
// point 67.5 away is halfway, 0.5, and takes 0.25 of the fog colour. The two ends of the range
// must differ, as their difference is the divisor.
const char* FragmentSource = R"(#version 300 es
precision highp float;
precision highp int;
in vec3 vWorld;
flat in vec4 vColor;
in vec2 vLocal;
uniform vec3 uCamera;
uniform vec2 uFog;
uniform vec3 uFogColor;
uniform int uMode;
out vec4 outColor;
void main() {
    if (uMode == 1) {
        // Blob shadow: a soft dark disc.
        float d = length(vLocal) * 2.0;
        float a = (1.0 - smoothstep(0.45, 1.0, d)) * vColor.a;
        if (a <= 0.0) discard;
        outColor = vec4(vColor.rgb, a);
        return;
    }
    float fog = clamp((length(uCamera - vWorld) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    outColor = vec4(mix(vColor.rgb, uFogColor, fog * fog), vColor.a);
}
)";

// A triangle list (x, y, z, w per corner) with each corner followed by its
// triangle's normal (x, y, z, 0), found where a stretched capsule has its
// corners (its band is flat until stretched, and its faces keep their direction
// however far it is stretched).
std::vector<float> WithFacetNormals(const std::vector<float>& corners) {
    // Twice the input, since four floats of normal follow the four of each corner.
    std::vector<float> out;
    out.reserve(corners.size() * 2);
    // Twelve floats make one triangle; an incomplete one at the end is left out.
    for (size_t t = 0; t + 12 <= corners.size(); t += 12) {
        auto at = [&](size_t i) {
            const float* c = &corners[t + i * 4];
            return Vector3{c[0], c[1] + c[3] * 0.25f, c[2]};
        };
        // Two corners at the same height with w +1 and -1 are moved 0.25 up and down by the lambda
        // above, which gives their triangle an area and so a direction. The outward winding of
        // closed shapes makes this normal point outward too.
        const Vector3 n = Vector3::Cross(at(1) - at(0), at(2) - at(0)).Normalized();
        for (size_t i = 0; i < 3; ++i) {
            const float* c = &corners[t + i * 4];
            out.insert(out.end(), c, c + 4);
            out.insert(out.end(), {n.x, n.y, n.z, 0.0f});
        }
    }
    return out;
}

// Copies the matrix column by column, so the translation lands in elements 12 to 14, where the
// sorting code reads it back.
void Put(float* out, const Mat4& m) { std::copy(m.m, m.m + 16, out); }

// The matrix that carries normals: the inverse transpose of the placement's
// 3x3 part, up to a factor (the shader normalises): its columns are the cross
// products of the placement's columns.
void PutNormalMatrix(float* out, const float* m) {
    // For columns (2,0,0), (0,1,0), (0,0,1) the products are (1,0,0), (0,2,0), (0,0,2), which is
    // the true inverse transpose (0.5, 1, 1) times the determinant 2. Leaving out that division
    // also means a flattened placement, with determinant 0, divides by nothing.
    const Vector3 a{m[0], m[1], m[2]}, b{m[4], m[5], m[6]}, c{m[8], m[9], m[10]};
    const Vector3 columns[3] = {Vector3::Cross(b, c), Vector3::Cross(c, a), Vector3::Cross(a, b)};
    for (int i = 0; i < 3; ++i) {
        out[i * 4 + 0] = columns[i].x;
        out[i * 4 + 1] = columns[i].y;
        out[i * 4 + 2] = columns[i].z;
        out[i * 4 + 3] = 0.0f;
    }
}

// Decides between blending and the solid pass: an alpha of 0.996 is drawn solid, with depth writes
// and no blending, while 0.99 is blended.
bool IsSeeThrough(const Color& c) { return c.a < 0.995f; }

// A part whose placement mirrors it (an odd number of negative scales) shows its
// faces the other way round on screen.
bool Mirrors(const Mat4& m, Vector3 size) {
    // The part's size is not in the matrix, so its signs are multiplied in here. One negative
    // factor gives a negative product and two cancel out; a size of 0 gives 0, which counts as not
    // mirrored.
    const float* a = m.m;
    float det = a[0] * (a[5] * a[10] - a[9] * a[6]) - a[4] * (a[1] * a[10] - a[9] * a[2]) +
                a[8] * (a[1] * a[6] - a[5] * a[2]);
    return det * size.x * size.y * size.z < 0.0f;
}

}  // namespace

// Needs a current GL context. It gives up only when the program cannot be built, which is before
// any buffer or vertex array is made.
bool SceneRenderer::Init(std::string& error) {
    program = BuildProgram(VertexSource, FragmentSource, error);
    if (!program) return false;
    uViewProjection = glGetUniformLocation(program, "uViewProjection");
    uCamera = glGetUniformLocation(program, "uCamera");
    uLight = glGetUniformLocation(program, "uLight");
    uFog = glGetUniformLocation(program, "uFog");
    uFogColor = glGetUniformLocation(program, "uFogColor");
    uMode = glGetUniformLocation(program, "uMode");

    // The CPU copy of the meshes lives only until the end of this method; drawing uses the GL
    // buffers and the vertex counts kept beside them.
    PrimitiveMeshes meshes;
    glGenVertexArrays(1, &vao);
    glGenBuffers(static_cast<GLsizei>(meshBuffers.size()), meshBuffers.data());
    for (int shape = 0; shape < PrimitiveMeshes::ShapeCount; ++shape) {
        for (int level = 0; level < PrimitiveMeshes::Levels; ++level) {
            // The same index picks the mesh's buffer, its vertex count and its instance list in a
            // batch, so these arrays must stay in step with MeshOf.
            const size_t i = MeshOf(static_cast<PrimitiveShape>(shape), level);
            const std::vector<float> v = WithFacetNormals(meshes.Of(static_cast<PrimitiveShape>(shape), level));
            glBindBuffer(GL_ARRAY_BUFFER, meshBuffers[i]);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
            // Eight floats a vertex, position and normal: 288 floats are 36 vertices, or 12
            // triangles.
            meshCounts[i] = static_cast<GLsizei>(v.size() / 8);
        }
    }
    glGenBuffers(1, &instanceBuffer);
    return true;
}

// The names belong to the GL context, so it must still be current here.
void SceneRenderer::Shutdown() {
    if (program) glDeleteProgram(program);
    if (vao) glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(static_cast<GLsizei>(meshBuffers.size()), meshBuffers.data());
    if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
    program = vao = instanceBuffer = 0;
}

// Clearing a vector keeps its capacity, so the lists reuse their memory from frame to frame. The
// start offsets stay stale until the next Upload sets them.
void SceneRenderer::Batch::Clear() {
    for (auto& list : lists) list.clear();
}

// Appends one instance per part to the batch that suits how it must be drawn. The tint multiplies
// the part's colour, alpha included, so a solid part under a tint of alpha 0.5 becomes
// see-through, and one whose alpha comes to 0 or less is dropped.
void SceneRenderer::AddParts(Batch& solid, Batch& mirrored, Batch& seeThrough, const Mat4& toWorld,
                             const ModelParts& parts, const Color& tint, const MeshDetail& detail) {
    for (const ModelPart& part : parts) {
        Color c{part.color.r * tint.r, part.color.g * tint.g, part.color.b * tint.b, part.color.a * tint.a};
        if (c.a <= 0.0f) continue;
        Instance inst;
        // The part's own size stays out of this matrix and travels separately: the shader needs it
        // apart to lengthen a capsule without squashing its caps.
        Mat4 world = toWorld * Mat4::Trs(part.position, Quaternion::Euler(part.rotation), {1, 1, 1});
        Put(inst.matrix, world);
        PutNormalMatrix(inst.normal, inst.matrix);
        inst.size[0] = part.size.x;
        inst.size[1] = part.size.y;
        inst.size[2] = part.size.z;
        // The shader takes its capsule branch when this is above 0.5.
        inst.size[3] = part.shape == PrimitiveShape::Capsule ? 1.0f : 0.0f;
        inst.color[0] = c.r;
        inst.color[1] = c.g;
        inst.color[2] = c.b;
        inst.color[3] = c.a;
        // See-through comes first because those pieces are drawn with both faces, so mirroring
        // makes no difference to them. Solid ones are split, as the two kinds need opposite
        // windings for culling.
        Batch& batch = IsSeeThrough(c) ? seeThrough : Mirrors(world, part.size) ? mirrored : solid;
        batch.lists[MeshOf(part.shape, detail.Level(part.shape, world, part.size))].push_back(inst);
    }
}

// Joins the lists of the given batches into one array and notes where each begins, counted in
// instances: lists of 3, 0 and 2 begin at 0, 3 and 3. Any sorting must be done before this, and a
// batch must have passed through here before it is drawn.
void SceneRenderer::Upload(std::initializer_list<Batch*> batches) {
    packed.clear();
    for (Batch* batch : batches) {
        for (size_t mesh = 0; mesh < batch->lists.size(); ++mesh) {
            batch->first[mesh] = packed.size();
            packed.insert(packed.end(), batch->lists[mesh].begin(), batch->lists[mesh].end());
        }
    }
    // With nothing packed the old buffer contents stay, which does no harm because DrawBatch skips
    // empty lists.
    if (packed.empty()) return;
    // One upload a frame; each draw then points into its own stretch of it.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // This replaces the buffer's whole store, so offsets noted by an earlier Upload no longer
    // point at their own data. GL takes its copy during the call, and packed can be refilled
    // afterwards.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(Instance)), packed.data(),
                 GL_STREAM_DRAW);
}

// Sets what stays the same for a whole pass. The light must be a unit vector pointing towards the
// sun, since the shader brightens facets whose normal agrees with it; fog holds the distances
// where it starts and where it is complete.
void SceneRenderer::BeginDraw(const Mat4& viewProjection, Vector3 eye, Vector3 light, Vector2 fog, const Color& fogColor) {
    glUseProgram(program);
    glBindVertexArray(vao);
    glUniformMatrix4fv(uViewProjection, 1, GL_FALSE, viewProjection.m);
    glUniform3f(uCamera, eye.x, eye.y, eye.z);
    glUniform3f(uLight, light.x, light.y, light.z);
    glUniform2f(uFog, fog.x, fog.y);
    glUniform3f(uFogColor, fogColor.r, fogColor.g, fogColor.b);
    // No real mode has this value, so the next DrawBatch is sure to set the uniform.
    mode = -1;
}

// Expects the program and vertex array to be bound and the batch to be in the current upload.
// Depth and blend state are the caller's; culling is set here for each mesh.
void SceneRenderer::DrawBatch(const Batch& batch, int drawMode, Faces faces) {
    if (drawMode != mode) {
        glUniform1i(uMode, drawMode);
        mode = drawMode;
    }
    for (size_t mesh = 0; mesh < batch.lists.size(); ++mesh) {
        const auto& list = batch.lists[mesh];
        if (list.empty()) continue;
        // A closed shape never shows its inside: the faces turned away are behind
        // its front ones, and skipping them halves what the big ground pieces cost.
        // Planes are seen from both sides; see-through pieces show their far side.
        if (faces == Faces::Both || mesh == MeshOf(PrimitiveShape::Plane, 0)) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            // The meshes turn their triangles outward; the camera looks along +z,
            // so a face towards it runs clockwise on screen (anticlockwise when mirrored).
            glFrontFace(faces == Faces::Front ? GL_CW : GL_CCW);
        }
        // glVertexAttribPointer remembers the buffer bound at the time of the call, so the mesh
        // buffer has to be bound for locations 0 and 7 and the instance buffer for the others.
        glBindBuffer(GL_ARRAY_BUFFER, meshBuffers[mesh]);
        const GLsizei vertex = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, vertex, nullptr);
        glVertexAttribDivisor(0, 0);
        glEnableVertexAttribArray(7);
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, vertex, reinterpret_cast<const void*>(4 * sizeof(float)));
        glVertexAttribDivisor(7, 0);

        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        const GLsizei stride = sizeof(Instance);
        // OpenGL ES 3.0 draw calls take no first instance, so the list's start is added to the
        // attribute offsets instead: a list that begins at instance 5 is read from five strides
        // in.
        const size_t base = batch.first[mesh] * sizeof(Instance);
        auto instanceAttribute = [&](GLuint location, size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(base + offset));
            glVertexAttribDivisor(location, 1);
        };
        // The matrix fills locations 1 to 4, one column each and 16 bytes apart, so column 2 goes
        // to location 3 at byte 32. These numbers must match the layout in the vertex shader.
        for (GLuint c = 0; c < 4; ++c) instanceAttribute(1 + c, offsetof(Instance, matrix) + c * 4 * sizeof(float));
        instanceAttribute(5, offsetof(Instance, size));
        instanceAttribute(6, offsetof(Instance, color));
        for (GLuint c = 0; c < 3; ++c) instanceAttribute(8 + c, offsetof(Instance, normal) + c * 4 * sizeof(float));

        glDrawArraysInstanced(GL_TRIANGLES, 0, meshCounts[mesh], static_cast<GLsizei>(list.size()));
        // Inset draws are counted here as well; DrawSolid sets the counts back to zero.
        stats.instances += static_cast<int>(list.size());
        ++stats.drawCalls;
    }
    // Leaves culling off whatever the last mesh used, so later drawing does not inherit it.
    glDisable(GL_CULL_FACE);
}

// Draws models into a viewport the caller has already set up, with the depth buffer cleared there.
// Its batches are separate from the world's, and its see-through pieces are not sorted. Fog runs
// from 1e6 to 2e6, so anything nearer than that gets none.
void SceneRenderer::DrawInset(const std::vector<InsetModel>& models, const View& view) {
    insetOpaque.Clear();
    insetMirrored.Clear();
    insetTransparent.Clear();
    const MeshDetail detail(view);
    for (const InsetModel& m : models) {
        if (m.parts) AddParts(insetOpaque, insetMirrored, insetTransparent, m.toWorld, *m.parts, m.tint, detail);
    }
    Upload({&insetOpaque, &insetMirrored, &insetTransparent});
    // Lit from the viewer's side.
    BeginDraw(view.viewProjection, view.eye, {lightDirection.x, lightDirection.y, -lightDirection.z}, {1e6f, 2e6f},
              Color{});
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawBatch(insetOpaque, 0, Faces::Front);
    DrawBatch(insetMirrored, 0, Faces::Mirrored);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through pieces are still hidden by solid ones in front, but do not write depth, so one
    // cannot cut away another drawn after it.
    glDepthMask(GL_FALSE);
    DrawBatch(insetTransparent, 0, Faces::Both);
    // glClear obeys the depth mask: left off, the depth clear before the next inset would do
    // nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

// Orders one mesh's list; pieces of different meshes are not compared, as each mesh is a draw call
// of its own. Small distance and index pairs are sorted rather than the much larger instances.
void SceneRenderer::SortNearFirst(std::vector<Instance>& list, Vector3 eye) {
    if (list.size() < 2) return;
    // How far the eye is from the nearest point of each piece's world box.
    order.clear();
    const float e[3] = {eye.x, eye.y, eye.z};
    for (size_t i = 0; i < list.size(); ++i) {
        const Instance& inst = list[i];
        float d2 = 0;
        for (int axis = 0; axis < 3; ++axis) {
            float reach = 0;
            // Half the world box's extent along this axis. A piece of size (2, 1, 4) turned a
            // quarter round y reaches 4 * 0.5 = 2 along x, because its z column now points that
            // way.
            for (int c = 0; c < 3; ++c) reach += std::abs(inst.matrix[c * 4 + axis]) * std::abs(inst.size[c]) * 0.5f;
            const float centre = inst.matrix[12 + axis];
            // Zero when the eye lies within the box on this axis. With the eye at 10 and the box
            // from 2 to 6, the nearest point is 6, q is -4 and 16 is added.
            const float q = std::clamp(e[axis], centre - reach, centre + reach) - e[axis];
            d2 += q * q;
        }
        order.push_back({d2, static_cast<uint32_t>(i)});
    }
    std::sort(order.begin(), order.end());  // ties by index: stable, without stable_sort's buffer
    sorted.clear();
    for (const auto& [distance, index] : order) sorted.push_back(list[index]);
    // The old storage stays in sorted as scratch space for the next call.
    list.swap(sorted);
}

// Refills the four world batches from the scene. Both sorts come last, once models and particles
// are in, and before the upload that fixes the order.
void SceneRenderer::Collect(Scene& scene, const View& view) {
    for (Batch* batch : {&opaque, &mirrored, &transparent, &shadows}) batch->Clear();

    models.clear();
    scene.Root().GetComponentsInChildren<Model>(models);
    const Quaternion toView = view.rotation.Inverse();
    // The field of view is vertical and in degrees. At 60 degrees tanY is about 0.577, and a 1600
    // by 900 screen makes tanX about 1.026.
    const float tanY = std::tan(view.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    const float tanX = tanY * (view.screenSize.y > 0 ? view.screenSize.x / view.screenSize.y : 1.0f);
    const MeshDetail detail(view);
    for (Model* model : models) {
        if (!model->IsActiveAndEnabled() || !model->visible || model->parts.empty()) continue;
        const Node& node = model->GetNode();
        Vector3 scale = node.LossyScale();
        Vector3 lo = model->BoundsMin(), hi = model->BoundsMax();
        {
            // Skip what the camera cannot see: a bounding sphere against the view's
            // pyramid (with the shadow's reach), so a big map costs what is on screen.
            float maxScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
            // The largest scale keeps the sphere around an unevenly scaled box. Bounds of 2 by 2
            // by 2 at scale 2 give 1.73 * 2 + 0.5, about 3.96.
            float r = (hi - lo).Magnitude() * 0.5f * maxScale + 0.5f;
            Vector3 c = toView * (node.TransformPoint((lo + hi) * 0.5f) - view.eye);
            if (c.z + r < view.nearPlane || c.z - r > view.farPlane) continue;
            // The pyramid's width is taken at the sphere's far end, where it is widest, so the
            // test errs towards keeping a model. With c.z 10, r 2 and tanX 1, the half width is 12
            // and a centre up to 15 to the side is kept.
            float depth = std::max(c.z, 0.0f) + r;
            if (std::abs(c.x) - r * 1.5f > depth * tanX || std::abs(c.y) - r * 1.5f > depth * tanY) continue;
        }
        ++stats.models;
        Mat4 toWorld = Mat4::Trs(node.Position(), node.Rotation(), scale);
        AddParts(opaque, mirrored, transparent, toWorld, model->parts, model->tint, detail);
        if (model->castShadow) {
            // The footprint comes from the local bounds and ignores the node's rotation. A model 2
            // wide gets a radius of 1.24; from about 4.03 wide the limit of 2.5 is reached and
            // there is no shadow.
            float radius = std::max((hi.x - lo.x) * std::abs(scale.x), (hi.z - lo.z) * std::abs(scale.z)) * 0.62f;
            // Ground, buildings and other big pieces would only darken themselves.
            if (radius > 0.0f && radius < 2.5f) {
                Instance inst;
                // The disc lies level just above the node's own origin, however the node is
                // turned; the ground's height is not looked up.
                Vector3 at = node.Position() + Vector3{0, 0.03f, 0};
                Put(inst.matrix, Mat4::Translate(at));
                PutNormalMatrix(inst.normal, inst.matrix);
                inst.size[0] = radius * 2.0f;
                inst.size[1] = 1.0f;
                inst.size[2] = radius * 2.0f;
                inst.size[3] = 0.0f;
                // The shadow fades with the model: a tint alpha of 0.5 gives 0.15, and one above 1
                // does not darken it further.
                float strength = 0.3f * std::min(1.0f, model->tint.a);
                inst.color[0] = 0.05f;
                inst.color[1] = 0.08f;
                inst.color[2] = 0.12f;
                inst.color[3] = strength;
                shadows.lists[MeshOf(PrimitiveShape::Plane, 0)].push_back(inst);
            }
        }
    }

    systems.clear();
    scene.Root().GetComponentsInChildren<ParticleSystem>(systems);
    // Stands the flat x/z plane upright, square to the view direction. Which side ends up in front
    // does not matter, as planes are not culled and the shader turns their normals to the camera.
    Quaternion facing = view.rotation * Quaternion::Euler(90, 0, 0);
    for (ParticleSystem* fx : systems) {
        // A system that has been switched off still draws the particles it has left.
        if (!fx->IsActiveAndEnabled() && fx->Particles().empty()) continue;
        bool cube = fx->look == ParticleSystem::Look::Cube;
        for (const Particle& p : fx->Particles()) {
            Color c = fx->ColorOf(p);
            if (c.a <= 0.01f) continue;
            float s = fx->SizeOf(p);
            Instance inst;
            // Multiplied on the right, the particle's own turn happens first, about the plane's
            // normal, so a billboard spins in place and keeps facing the viewer.
            Quaternion spin = cube ? Quaternion::AngleAxis(p.rotation, Vector3{1, 1, 0.3f})
                                   : facing * Quaternion::AngleAxis(p.rotation, Vector3::Up());
            Put(inst.matrix, Mat4::Trs(fx->WorldPosition(p), spin, {1, 1, 1}));
            PutNormalMatrix(inst.normal, inst.matrix);
            inst.size[0] = s;
            // A plane has no thickness to scale; 1 simply keeps this size from being 0 when the
            // shader divides the normal by it.
            inst.size[1] = cube ? s : 1.0f;
            inst.size[2] = s;
            inst.size[3] = 0.0f;
            inst.color[0] = c.r;
            inst.color[1] = c.g;
            inst.color[2] = c.b;
            inst.color[3] = c.a;
            auto shape = cube ? PrimitiveShape::Box : PrimitiveShape::Plane;
            (IsSeeThrough(c) ? transparent : opaque).lists[MeshOf(shape, 0)].push_back(inst);
            ++stats.particles;
        }
    }

    // Solid pieces near to far: what a nearer piece already covers fails the
    // depth test before it is shaded, and the ground, the shore and the sea lie
    // under one another over the whole screen. Pieces at the same distance keep
    // the scene's order.
    for (auto& list : opaque.lists) SortNearFirst(list, view.eye);
    // See-through pieces far to near, so nearer ones blend over farther ones.
    for (auto& list : transparent.lists) {
        // Distances are measured to the pieces' centres and left squared, which gives the same
        // order without a root. The order holds within one mesh's list.
        std::sort(list.begin(), list.end(), [&](const Instance& a, const Instance& b) {
            Vector3 pa{a.matrix[12], a.matrix[13], a.matrix[14]}, pb{b.matrix[12], b.matrix[13], b.matrix[14]};
            return (pa - view.eye).SqrMagnitude() > (pb - view.eye).SqrMagnitude();
        });
    }
}

void SceneRenderer::DrawSolid(Scene& scene, const View& view) {
    stats = {};
    Collect(scene, view);
    // Shadows and see-through pieces go up now too, since DrawSeeThrough does no upload of its
    // own.
    Upload({&opaque, &mirrored, &shadows, &transparent});

    // Fog starts at 35 percent of the far distance and is complete at it: a far plane of 200 gives
    // 70 to 200. It fades to the background colour, so distant pieces melt into it before the far
    // plane cuts them off.
    BeginDraw(view.viewProjection, view.eye, lightDirection, {view.farPlane * 0.35f, view.farPlane}, view.background);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawBatch(opaque, 0, Faces::Front);
    DrawBatch(mirrored, 0, Faces::Mirrored);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

// Uniforms stay with the program, so the camera, light and fog set by DrawSolid still hold; the
// program and vertex array are bound again because other drawing may have come between.
void SceneRenderer::DrawSeeThrough() {
    glUseProgram(program);
    glBindVertexArray(vao);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the shadows slightly towards the viewer in depth, so that they do not flicker against
    // ground almost level with them.
    glPolygonOffset(-1.0f, -4.0f);
    DrawBatch(shadows, 1, Faces::Both);
    glDisable(GL_POLYGON_OFFSET_FILL);
    DrawBatch(transparent, 0, Faces::Both);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

// For a caller with nothing to draw between the two halves.
void SceneRenderer::Draw(Scene& scene, const View& view) {
    DrawSolid(scene, view);
    DrawSeeThrough();
}

}  // namespace platform::sdl
